// In a plain browser the release log stays off: nothing is hooked and nothing is sent.
import { expect, it, vi } from "vitest";

import { extendResourceLogging, installReleaseLog, isReleaseLogActive, releaseLog, watchFrames } from "..";
import { releaseLogState } from "../state";

it("hooks nothing, sends nothing and makes every call a no-op outside the desktop shell", () => {
  const consoleError = console.error;
  const consoleWarn = console.warn;
  const pageFetch = window.fetch;
  const listen = vi.spyOn(window, "addEventListener");
  const frames = vi.spyOn(window, "requestAnimationFrame");

  expect(installReleaseLog()).toBe(false);
  expect(installReleaseLog()).toBe(false);
  expect(isReleaseLogActive()).toBe(false);
  expect(releaseLogState.installed).toBe(true);

  releaseLog.error("[canvas a] lost");
  extendResourceLogging();
  watchFrames("idle")();

  expect([console.error, console.warn, window.fetch]).toEqual([consoleError, consoleWarn, pageFetch]);
  expect(listen).not.toHaveBeenCalled();
  expect(frames).not.toHaveBeenCalled();
  expect(releaseLogState.stream.linesWritten).toBe(0);
  expect(releaseLogState.verboseResourcesUntil).toBe(0);
});
