// The tween layer: eased moves and rotations of scene objects.
