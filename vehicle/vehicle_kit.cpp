// The vehicle controller kit: vehicles on a raycast chassis, their inputs and the chase camera.
