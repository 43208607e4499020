import { act, render, screen, waitFor } from "@testing-library/react";
import { StrictMode } from "react";
import { MemoryRouter, Route, Routes, useLocation } from "react-router-dom";
import { afterEach, expect, it, vi } from "vitest";

import { AuthProvider } from "@/lib/auth/AuthProvider";
import { MOBILE_BRIDGE_GLOBAL } from "@/lib/host/host";
import { RequireAuth } from "../../../routes/guards/RequireAuth";
import { installFakeBridge, removeFakeBridge } from "@/test/fakeBridge";
import { DEEP_LINK_GET_CURRENT, DEEP_LINK_NEW_URL_EVENT } from "../desktopDeepLinks";
import { useDeepLinks } from "../useDeepLinks";

function Where() {
  const location = useLocation();
  return <output data-testid="where">{location.pathname}</output>;
}

function Links() {
  useDeepLinks();
  return <Where />;
}

function mount() {
  return render(
    <StrictMode>
      <MemoryRouter initialEntries={["/"]}>
        <AuthProvider>
          <Links />
        </AuthProvider>
      </MemoryRouter>
    </StrictMode>,
  );
}

const where = () => screen.getByTestId("where").textContent;

afterEach(() => {
  removeFakeBridge();
  delete (window as unknown as Record<string, unknown>)[MOBILE_BRIDGE_GLOBAL];
});

it("opens the live feed the program was launched with, once", async () => {
  vi.spyOn(console, "info").mockImplementation(() => undefined);
  const bridge = installFakeBridge({ [DEEP_LINK_GET_CURRENT]: () => Promise.resolve(["reelmark://live/launch1?x=1"]) });
  const { unmount } = mount();
  await waitFor(() => expect(where()).toBe("/live/launch1"));
  await waitFor(() => expect(bridge.listenerCount(DEEP_LINK_NEW_URL_EVENT)).toBe(1));
  expect(console.info).toHaveBeenCalledWith("[DeepLink] received url: reelmark://live/launch1 — navigating to: /live/launch1");
  unmount();

  // The handler mounts again (a new tree, the same page): the launch link is not taken twice.
  const info = vi.mocked(console.info);
  info.mockClear();
  mount();
  await waitFor(() => expect(bridge.listenerCount(DEEP_LINK_NEW_URL_EVENT)).toBe(1));
  expect(where()).toBe("/");
  expect(info).not.toHaveBeenCalled();
});

it("opens the launch link's feed on a signed-out start, after the guard has sent the start to sign in", async () => {
  vi.spyOn(console, "info").mockImplementation(() => undefined);
  installFakeBridge({ [DEEP_LINK_GET_CURRENT]: () => Promise.resolve(["reelmark://live/guarded"]) });
  render(
    <StrictMode>
      <MemoryRouter initialEntries={["/"]}>
        <AuthProvider>
          <Links />
          <Routes>
            <Route path="/" element={<RequireAuth>home</RequireAuth>} />
            <Route path="/signin" element="sign in" />
            <Route path="/live/:token" element="live feed" />
          </Routes>
        </AuthProvider>
      </MemoryRouter>
    </StrictMode>,
  );
  await waitFor(() => expect(where()).toBe("/live/guarded"));
  await act(async () => {
    await new Promise((resolve) => setTimeout(resolve, 100));
  });
  expect(where()).toBe("/live/guarded");
});

it("opens the live feed of a later launch and lets go of the event on unmount", async () => {
  vi.spyOn(console, "info").mockImplementation(() => undefined);
  const bridge = installFakeBridge();
  const { unmount } = mount();
  await waitFor(() => expect(bridge.listenerCount(DEEP_LINK_NEW_URL_EVENT)).toBe(1));
  act(() => bridge.deliver(DEEP_LINK_NEW_URL_EVENT, ["reelmark://live/second"]));
  await waitFor(() => expect(where()).toBe("/live/second"));
  // A later launch with the same link is a new request and is followed again.
  act(() => bridge.deliver(DEEP_LINK_NEW_URL_EVENT, ["reelmark://live/third"]));
  await waitFor(() => expect(where()).toBe("/live/third"));
  unmount();
  expect(bridge.listenerCount(DEEP_LINK_NEW_URL_EVENT)).toBe(0);
});

it("brings the window to the front for a sign-in callback, and takes nothing from its fragment", async () => {
  vi.spyOn(console, "info").mockImplementation(() => undefined);
  const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
  const bridge = installFakeBridge();
  mount();
  await waitFor(() => expect(bridge.listenerCount(DEEP_LINK_NEW_URL_EVENT)).toBe(1));
  act(() => bridge.deliver(DEEP_LINK_NEW_URL_EVENT, ["reelmark://auth/callback#access_token=a&refresh_token=r"]));
  await waitFor(() => expect(bridge.callsOf("plugin:window|set_focus")).toHaveLength(1));
  await waitFor(() =>
    expect(warn).toHaveBeenCalledWith(
      "[DeepLink] auth callback refused: reelmark://auth/callback carries session tokens, not a sign-in code",
    ),
  );
  expect(where()).toBe("/");
});

it("logs a failed launch-link query and still listens for later launches", async () => {
  const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
  const bridge = installFakeBridge({ [DEEP_LINK_GET_CURRENT]: () => Promise.reject("not allowed") });
  mount();
  await waitFor(() => expect(bridge.listenerCount(DEEP_LINK_NEW_URL_EVENT)).toBe(1));
  expect(warn).toHaveBeenCalledWith("[DeepLink] getCurrent error:", "not allowed");
});

it("does nothing in a plain browser", async () => {
  mount();
  await act(async () => {
    await Promise.resolve();
  });
  expect(where()).toBe("/");
});

it("follows the mobile shell's launch link and the links opened later", async () => {
  const info = vi.spyOn(console, "info").mockImplementation(() => undefined);
  const openHandlers: Array<(url: string) => void> = [];
  const release = vi.fn();
  (window as unknown as Record<string, unknown>)[MOBILE_BRIDGE_GLOBAL] = {
    isNativePlatform: () => true,
    getPlatform: () => "android",
    getLaunchUrl: () => Promise.resolve("reelmark://live/cold?ref=push"),
    onUrlOpen: (handler: (url: string) => void) => {
      openHandlers.push(handler);
      return Promise.resolve(release);
    },
  };
  const { unmount } = mount();
  await waitFor(() => expect(where()).toBe("/live/cold"));
  expect(info).toHaveBeenCalledWith("[DeepLink] cold-start launch url:", "reelmark://live/cold");
  act(() => openHandlers.at(-1)?.("https://app.reelmark.app/live/warm"));
  await waitFor(() => expect(where()).toBe("/live/warm"));
  unmount();
  expect(release).toHaveBeenCalled();
  info.mockClear();
  openHandlers.at(-1)?.("reelmark://live/late");
  expect(info).not.toHaveBeenCalled();
});
