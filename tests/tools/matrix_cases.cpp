/*
 * Builds the list of start-up cases: two reference runs, then each request paired with the faults
 * that apply to it. A case says which paths misbehave and what must hold afterwards: the copy on
 * disk, the time gate applied, the lines logged and whether the icon is shown. Most of this turns
 * on whether the transfer itself fails or arrives whole with contents that are refused.
 */
#include "tests/tools/matrix_cases.hpp"

namespace ringway::tools {
namespace {

// These must agree with the sample files. The 60 is also the value that seededCopy in
// matrix_run.cpp looks for in the settings text.
constexpr float ServedShowDelay = 60.0F;
constexpr float FallbackShowDelay = 90.0F;

/// What the downloader reports when a transfer itself fails; empty for faults that arrive
/// whole (their contents are what is wrong).
std::string transferError(Fault fault, Request request) {
  switch (fault) {
    case Fault::Missing:
      return "HTTP status 404";
    case Fault::ServerError:
      return "HTTP status 500";
    case Fault::Slow:
      return "timed out";
    case Fault::Truncated:
    case Fault::Closed:
      return "transfer closed";
    case Fault::Oversized:
      return request == Request::Icon ? "reply larger than 2097152 bytes" : "reply larger than 1048576 bytes";
    case Fault::RedirectToFile:
      return "\"file\" not supported";
    case Fault::None:
    case Fault::HugePicture:
    case Fault::NotXml:
    case Fault::WrongShape:
    case Fault::Empty:
      break;
  }
  return {};
}

const char* requestName(Request request) {
  switch (request) {
    case Request::Settings:
      return "settings";
    case Request::Fallback:
      return "fallback";
    case Request::Brands:
      return "brands";
    case Request::Icon:
      return "icon";
  }
  return "?";
}

/// A settings text that is refused: the fallback is not asked for, the seeded copy stays.
std::vector<std::string> refusedSettingsLines(Fault fault) {
  if (fault == Fault::WrongShape) {
    return {"Downloaded Ads File Holds No Advertisement Settings"};
  }
  // Empty ends up here along with NotXml: a body without bytes is expected to be reported as not
  // well-formed.
  return {"Downloaded Ads File Is Not Well-Formed XML"};
}

MatrixCase faulty(Request request, Fault fault) {
  MatrixCase c;
  c.name = std::string(requestName(request)) + " " + std::string(faultName(fault));
  c.request = request;
  c.fault = fault;
  const std::string error = transferError(fault, request);
  switch (request) {
    case Request::Settings:
    case Request::Fallback:
      // The one of the two that is not under test answers 404. In a fallback case that makes the
      // game ask for the fallback; in a settings case it leaves no other source, so the seeded
      // copy must stay. "fallback slow" thus has Settings missing and Fallback slow.
      c.faults[paths::Settings] = request == Request::Settings ? fault : Fault::Missing;
      c.faults[paths::Fallback] = request == Request::Fallback ? fault : Fault::Missing;
      c.copy = ExpectedCopy::Seeded;
      c.showDelay = SeededShowDelay;
      if (error.empty()) {
        c.mustLog = refusedSettingsLines(fault);
      } else {
        c.mustLog = {error, "Error Retrieving Server Ads File"};
      }
      // Added last, since both assignments above replace the whole list.
      if (request == Request::Fallback) {
        c.mustLog.emplace_back("Trying To Read Default XML File With Path");
      }
      break;
    case Request::Brands:
      c.faults[paths::Brands] = fault;
      c.copy = ExpectedCopy::ServedSettings;
      c.showDelay = ServedShowDelay;
      if (!error.empty()) {
        c.mustLog = {error, "Error Reading Brand File Online"};
      } else if (fault == Fault::WrongShape) {
        // The page is well-formed, so no parse error is expected; the check is that no brand was
        // found in it.
        c.mustNotLog = {"Found Brand"};
      } else {
        c.mustLog = {"Brand File Is Not Well-Formed XML"};
      }
      break;
    case Request::Icon:
      c.faults[paths::FirstIcon] = fault;
      c.copy = ExpectedCopy::ServedSettings;
      c.showDelay = ServedShowDelay;
      c.showsIcon = true;
      // The one icon fault that is a valid picture, so it must load like the served one.
      if (fault == Fault::HugePicture) {
        c.mustLog = {"Done Icon From URL"};
        break;
      }
      c.mustLog = {error.empty() ? std::string("Skipped") : error};
      c.mustNotLog = {"Done Icon From URL"};
      break;
  }
  return c;
}

}  // namespace

// The order must be the same in each process: the driver hands a child only an index, and the
// child builds this list again to find its case.
std::vector<MatrixCase> matrixCases() {
  std::vector<MatrixCase> cases;
  MatrixCase served;
  served.name = "all served";
  served.copy = ExpectedCopy::ServedSettings;
  served.showDelay = ServedShowDelay;
  served.mustLog = {"Tring To Read From", "Found Brand", "Done Icon From URL"};
  served.mustNotLog = {"No Ads File With Package Name Found"};
  served.showsIcon = true;
  cases.push_back(served);

  MatrixCase fallback;
  fallback.name = "settings missing, fallback served";
  fallback.faults[paths::Settings] = Fault::Missing;
  fallback.copy = ExpectedCopy::ServedFallback;
  fallback.showDelay = FallbackShowDelay;
  fallback.mustLog = {"Trying To Read Default XML File With Path", "Found Brand"};
  fallback.mustNotLog = {"Error Retrieving Server Ads File"};
  cases.push_back(fallback);

  for (const Request request : {Request::Settings, Request::Fallback, Request::Brands, Request::Icon}) {
    // None is left out, as the first run covers it. That leaves 10 faults for each of three
    // requests and 11 for the icon, which with the two runs above makes 43 cases.
    for (const Fault fault : allFaults()) {
      // Only a picture can be too large to show.
      if (fault != Fault::None && (fault != Fault::HugePicture || request == Request::Icon)) {
        cases.push_back(faulty(request, fault));
      }
    }
  }
  return cases;
}

}  // namespace ringway::tools
