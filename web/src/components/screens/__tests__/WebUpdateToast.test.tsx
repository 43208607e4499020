import { act, cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { Toaster } from "../../ui/sonner";
import { installLayoutShims } from "@/test/viewport";
import { UPDATE_DISMISSED_KEY } from "@/lib/updates/webUpdateCheck";
import { WebUpdateToast } from "../WebUpdateToast";

const RUNNING = "/assets/index-running.js";
const DEPLOYED = "/assets/index-deployed.js";

const shellPage = (module: string) => `<!doctype html><html><head><script type="module" src="${module}"></script></head></html>`;

// The origin answers the shell page of `served()` and serves every module as a script.
function stubOrigin(served: () => string | Promise<string>) {
  const fetch = vi.fn(async (_url: string, init?: RequestInit) =>
    init?.method === "HEAD"
      ? new Response(null, { headers: { "content-type": "text/javascript" } })
      : new Response(shellPage(await served()), { headers: { "content-type": "text/html" } }),
  );
  vi.stubGlobal("fetch", fetch);
  return fetch;
}

let runningScript: HTMLScriptElement;
beforeEach(() => {
  // The toast facility keeps its toasts in one module-wide store and removes them on timers; a
  // clock the test controls lets every removal finish before the next test or the teardown.
  vi.useFakeTimers({ shouldAdvanceTime: true });
  installLayoutShims();
  // The toast facility captures the pointer of a press on a toast.
  Element.prototype.setPointerCapture ??= () => undefined;
  localStorage.clear();
  runningScript = document.createElement("script");
  runningScript.type = "module";
  runningScript.setAttribute("src", RUNNING);
  document.head.append(runningScript);
});
afterEach(() => {
  cleanup();
  act(() => vi.runAllTimers());
  vi.useRealTimers();
  runningScript.remove();
  vi.unstubAllGlobals();
});

function renderApp() {
  return render(
    <>
      <Toaster />
      <WebUpdateToast />
    </>,
  );
}

describe("WebUpdateToast", () => {
  it("stays away while the running build is the deployed one", async () => {
    const fetch = stubOrigin(() => RUNNING);
    renderApp();
    await waitFor(() => expect(fetch).toHaveBeenCalled());
    await act(async () => {});
    expect(screen.queryByText("A new version is available.")).not.toBeInTheDocument();
  });

  it("offers a newer deployed build until it is dismissed, and remembers the dismissal", async () => {
    stubOrigin(() => DEPLOYED);
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
    renderApp();
    expect(await screen.findByText("A new version is available.")).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Dismiss" }));
    await waitFor(() => expect(screen.queryByText("A new version is available.")).not.toBeInTheDocument());
    expect(localStorage.getItem(UPDATE_DISMISSED_KEY)).toBe(new URL(DEPLOYED, window.location.href).href);
  });

  it("keeps the toast open while the update is checked, and leaves once no newer build is found", async () => {
    let served: () => string | Promise<string> = () => DEPLOYED;
    stubOrigin(() => served());
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
    renderApp();
    await screen.findByText("A new version is available.");
    // The deployment was rolled back meanwhile: the forced check finds the running build again.
    let answer: (module: string) => void = () => undefined;
    served = () => new Promise((resolve) => (answer = resolve));
    await user.click(screen.getByRole("button", { name: "Update now" }));
    const checking = await screen.findByRole("button", { name: "Checking..." });
    await user.click(checking);
    expect(screen.getByText("A new version is available.")).toBeInTheDocument();
    await act(async () => answer(RUNNING));
    await waitFor(() => expect(screen.queryByText("A new version is available.")).not.toBeInTheDocument());
    expect(localStorage.getItem(UPDATE_DISMISSED_KEY)).toBeNull();
  });
});
