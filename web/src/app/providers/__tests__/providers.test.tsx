import { QueryClientProvider, useMutation } from "@tanstack/react-query";
import { act, fireEvent, render, renderHook, screen } from "@testing-library/react";
import { MemoryRouter, useNavigate } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { useAuth } from "@/lib/auth/AuthProvider";
import { createAppQueryClient, QUERY_DEFAULTS } from "@/lib/backend/queryClient";
import { useThemePreference } from "@/lib/appearance/ThemePreference";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";
import { installNativeHost, removeNativeHost } from "@/test/nativeHost";
import { platformOfUserAgent, usePlatformClass } from "../platform";
import { RouteChangeHaptic } from "../RouteChangeHaptic";
import { keepsBrowserMenu, useContextMenuSuppression } from "../useContextMenuSuppression";

const haptics = vi.hoisted(() => ({ triggerHaptic: vi.fn() }));
vi.mock("@/lib/native/haptics", () => haptics);

afterEach(() => {
  removeNativeHost();
  delete (window as { __REELMARK_DESKTOP__?: unknown }).__REELMARK_DESKTOP__;
  vi.useRealTimers();
});

describe("query client", () => {
  it("keeps queries fresh 30 s, for 10 min, without focus refetch, retrying once", () => {
    const client = createAppQueryClient();
    expect(client.getDefaultOptions().queries).toMatchObject({ staleTime: 30_000, gcTime: 600_000, refetchOnWindowFocus: false, retry: 1 });
    expect(QUERY_DEFAULTS).toEqual({ staleTime: 30_000, gcTime: 600_000, refetchOnWindowFocus: false, retry: 1 });
  });

  it.each([
    ["a successful", async () => "ok", [[{ type: "entity-data-changed" }]]],
    ["a failed", async () => Promise.reject(new Error("no")), []],
  ])("tells the native host after %s mutation accordingly", async (_case, mutationFn, expected) => {
    vi.useFakeTimers();
    const posted = installNativeHost();
    const client = createAppQueryClient();
    const { result } = renderHook(() => useMutation({ mutationFn }), {
      wrapper: ({ children }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>,
    });
    await act(async () => {
      await result.current.mutateAsync().catch(() => undefined);
    });
    await act(async () => {
      await vi.advanceTimersByTimeAsync(500);
    });
    expect(posted.mock.calls).toEqual(expected);
  });
});

// The tree's hooks answer these defaults when read outside their providers.
describe("provider hooks outside their providers", () => {
  it.each<[string, () => object, object]>([
    ["useAuth", () => useAuth(), { session: null, user: null, loading: true, logoutReason: null, recoveryPending: false }],
    ["useThemePreference", () => useThemePreference(), { theme: "light", preference: "system", variant: "cold", isThemeReady: false }],
    ["useTimeFormat", () => ({ format: useTimeFormat() }), { format: "24h" }],
  ])("%s", (_name, hook, expected) => {
    const { result } = renderHook(hook);
    expect(result.current).toMatchObject(expected);
  });
});

describe("platform", () => {
  it.each([
    ["Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)", "mac"],
    ["Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X)", "mac"],
    ["Mozilla/5.0 (Windows NT 10.0; Win64; x64)", "windows"],
    ["Mozilla/5.0 (X11; Linux x86_64)", "linux"],
    ["Mozilla/5.0 (Linux; Android 14)", "web"],
    ["SomethingElse/1.0", "web"],
  ])("%s is %s", (agent, platform) => {
    expect(platformOfUserAgent(agent)).toBe(platform);
  });

  it.each([
    [false, "platform-web"],
    [true, "platform-linux"],
  ])("inside the desktop shell %s the root carries exactly %s", (desktop, expected) => {
    if (desktop) (window as { __REELMARK_DESKTOP__?: unknown }).__REELMARK_DESKTOP__ = {};
    vi.spyOn(navigator, "userAgent", "get").mockReturnValue("Mozilla/5.0 (X11; Linux x86_64)");
    document.documentElement.classList.add("platform-mac");
    renderHook(() => usePlatformClass());
    const classes = [...document.documentElement.classList].filter((name) => name.startsWith("platform-"));
    expect(classes).toEqual([expected]);
  });
});

describe("context menu", () => {
  function Surface() {
    useContextMenuSuppression();
    return (
      <div>
        <p>Empty space</p>
        <input aria-label="Title" />
        <div contentEditable="true" suppressContentEditableWarning>
          <span>Editable</span>
          <span contentEditable="false" suppressContentEditableWarning>
            Switched off
          </span>
        </div>
        <select aria-label="Stage" />
        <div role="combobox" aria-expanded="false">
          <span>Picker</span>
        </div>
      </div>
    );
  }

  it.each([
    [false, "Empty space", true],
    [false, "Title", false],
    [false, "Editable", false],
    [false, "Switched off", true],
    [false, "Stage", false],
    [false, "Picker", false],
    [true, "Empty space", false],
  ])("inside the desktop shell %s, a right click on %s is suppressed: %s", (desktop, target, suppressed) => {
    if (desktop) (window as { __REELMARK_DESKTOP__?: unknown }).__REELMARK_DESKTOP__ = {};
    render(<Surface />);
    const element = target === "Title" || target === "Stage" ? screen.getByLabelText(target) : screen.getByText(target);
    const allowed = fireEvent.contextMenu(element);
    expect(allowed).toBe(!suppressed);
  });

  it("keeps the browser's menu inside a rich-text editor", () => {
    const editor = document.createElement("div");
    editor.className = "ProseMirror";
    const line = document.createElement("p");
    editor.appendChild(line);
    expect(keepsBrowserMenu(line)).toBe(true);
  });
});

describe("route change haptic", () => {
  it("ticks once per move to another page, not on the first", () => {
    let go: (path: string) => void = () => {};
    function Mover() {
      go = useNavigate();
      return null;
    }
    render(
      <MemoryRouter initialEntries={["/"]}>
        <RouteChangeHaptic />
        <Mover />
      </MemoryRouter>,
    );
    expect(haptics.triggerHaptic).not.toHaveBeenCalled();
    act(() => go("/settings"));
    act(() => go("/settings?tab=profile"));
    act(() => go("/archive"));
    expect(haptics.triggerHaptic.mock.calls).toEqual([["light"], ["light"]]);
  });
});
