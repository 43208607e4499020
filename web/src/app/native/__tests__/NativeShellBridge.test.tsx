import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen } from "@testing-library/react";
import { MemoryRouter, useLocation } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { NativeShellBridge } from "../NativeShellBridge";
import { installNativeHost, removeNativeHost } from "./nativeHost";

const theme = vi.hoisted(() => ({ preference: "system", variant: "warm", setThemePreference: vi.fn(), setVariant: vi.fn() }));
const auth = vi.hoisted(() => ({ signOut: vi.fn(async () => {}) }));

vi.mock("../../../lib/ThemePreference", () => ({ useThemePreference: () => theme }));
vi.mock("../../../lib/AuthProvider", () => ({
  useAuth: () => ({
    user: { id: "u1", email: "ada@reelmark.test", user_metadata: { full_name: "Ada Lovelace" } },
    signOut: auth.signOut,
  }),
}));

afterEach(() => {
  removeNativeHost();
  vi.clearAllMocks();
});

function Where() {
  const { pathname } = useLocation();
  return <p data-testid="where">{pathname}</p>;
}

function mount(openPalette = vi.fn(), onRename?: () => void) {
  const client = new QueryClient();
  client.setQueryData(["projects", "u1"], [{ id: "p1", title: "Dune" }]);
  render(
    <QueryClientProvider client={client}>
      <MemoryRouter initialEntries={["/project/p1/gear?view=table"]}>
        <NativeShellBridge
          projectId="p1"
          hasCollaborators
          pageName="Gear"
          openPalette={openPalette}
          docTitle={onRename ? { title: "Notes", onRename } : null}
          count={4}
        />
        <Where />
      </MemoryRouter>
    </QueryClientProvider>,
  );
  return openPalette;
}

function send(name: string, detail?: unknown) {
  act(() => {
    window.dispatchEvent(new CustomEvent(name, { detail }));
  });
}

describe("native host bridge", () => {
  it("reports readiness, the user and the page on mount", () => {
    const posted = installNativeHost();
    mount();
    const messages = posted.mock.calls.map(([message]) => message);
    expect(messages).toContainEqual({ type: "ready" });
    expect(messages).toContainEqual({ type: "user", name: "Ada Lovelace", email: "ada@reelmark.test", avatarUrl: null });
    expect(messages).toContainEqual({
      type: "context",
      path: "/project/p1/gear?view=table",
      projectId: "p1",
      projectName: "Dune",
      collaborative: true,
      pageName: "Gear",
      pageCount: "4",
      renameable: false,
    });
  });

  it("repeats the context after the host navigates, and ignores paths that are not in-app", () => {
    const posted = installNativeHost();
    mount();
    send("reelmark:navigate", { path: "https://example.com/" });
    send("reelmark:navigate", { path: "settings" });
    expect(screen.getByTestId("where")).toHaveTextContent("/project/p1/gear");
    send("reelmark:navigate", { path: "/settings" });
    expect(screen.getByTestId("where")).toHaveTextContent("/settings");
    const last = posted.mock.calls.at(-1)?.[0] as { type: string; path: string };
    expect(last).toMatchObject({ type: "context", path: "/settings" });
  });

  it.each<[unknown, string | null, string | null]>([
    [{ scheme: "dark" }, "dark", null],
    [{ scheme: "system" }, null, null],
    [{ scheme: "sepia" }, null, null],
    [{ variant: "warm" }, null, null],
    [{ variant: "cold" }, null, "cold"],
  ])("theme %j", (detail, scheme, variant) => {
    installNativeHost();
    mount();
    send("reelmark:theme", detail);
    expect(theme.setThemePreference.mock.calls).toEqual(scheme ? [[scheme]] : []);
    expect(theme.setVariant.mock.calls).toEqual(variant ? [[variant]] : []);
  });

  it("opens search and chat, signs out and renames on the host's word", () => {
    installNativeHost();
    const onRename = vi.fn();
    const openPalette = mount(vi.fn(), onRename);
    send("reelmark:open-search");
    send("reelmark:open-chat");
    send("reelmark:logout");
    send("reelmark:rename");
    expect(openPalette.mock.calls).toEqual([["search"], ["chat"]]);
    expect(auth.signOut).toHaveBeenCalledTimes(1);
    expect(onRename).toHaveBeenCalledTimes(1);
  });

  // Any script in a browser page can dispatch these events; only the native host may command.
  it("does nothing for host commands in a browser", () => {
    const openPalette = mount();
    send("reelmark:navigate", { path: "/settings" });
    send("reelmark:logout");
    send("reelmark:open-search");
    send("reelmark:theme", { scheme: "dark" });
    expect(screen.getByTestId("where")).toHaveTextContent("/project/p1/gear");
    expect(auth.signOut).not.toHaveBeenCalled();
    expect(openPalette).not.toHaveBeenCalled();
    expect(theme.setThemePreference).not.toHaveBeenCalled();
  });
});
