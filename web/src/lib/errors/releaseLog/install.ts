// Installation of the release log: once per page load, and inside the desktop shell only.
import { isDesktop } from "../../host/host";
import { redactForLog } from "../redact";
import { captureConsole } from "./consoleCapture";
import { watchDocument } from "./documentWatch";
import { captureErrors } from "./errorCapture";
import { captureFetch } from "./fetchCapture";
import { describeRenderer } from "./rendererProbe";
import { watchResources } from "./resourceWatch";
import { guarded, logLine, releaseLogState } from "./state";

/** Returns whether the log forwards lines to the shell. */
export function installReleaseLog(): boolean {
  if (releaseLogState.installed) return releaseLogState.active;
  releaseLogState.installed = true;
  if (!isDesktop()) return false;
  releaseLogState.active = true;
  for (const step of [captureConsole, captureErrors, captureFetch, announce, describeRenderer, watchResources, watchDocument]) {
    guarded(step);
  }
  return true;
}

function announce(): void {
  const { origin, pathname } = window.location;
  logLine("info", redactForLog(`[release-log] webview bridge up origin=${origin} path=${pathname} visibility=${document.visibilityState}`));
}
