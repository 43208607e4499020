import { act, render, waitFor } from "@testing-library/react";
import { Outlet, createMemoryRouter, RouterProvider } from "react-router-dom";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { DesktopTabsProvider, useDesktopTabs, type DesktopTabsContextValue } from "../DesktopTabsProvider";
import { desktopTabsStorageKey } from "../model/persist";

const auth = vi.hoisted(() => ({ userId: null as string | null, listeners: new Set<() => void>() }));
const scopes = vi.hoisted(() => ({ answer: vi.fn<(ids: readonly string[]) => Promise<{ id: string; project_id: string | null }[]>>() }));

vi.mock("@/lib/auth/AuthProvider", async () => {
  const { useSyncExternalStore } = await import("react");
  return {
    useAuth: () => {
      const userId = useSyncExternalStore(
        (listener) => {
          auth.listeners.add(listener);
          return () => auth.listeners.delete(listener);
        },
        () => auth.userId,
      );
      return { user: userId === null ? null : { id: userId } };
    },
  };
});
vi.mock("../data/documentReads", () => ({
  listDocumentScopes: (ids: readonly string[]) => scopes.answer(ids),
  getDocument: () => Promise.reject(new Error("offline")),
}));

function signIn(userId: string | null) {
  act(() => {
    auth.userId = userId;
    for (const listener of auth.listeners) listener();
  });
}

let tabs: DesktopTabsContextValue | null = null;
function Probe() {
  tabs = useDesktopTabs();
  return null;
}

function start(url: string) {
  const router = createMemoryRouter(
    [
      {
        element: (
          <DesktopTabsProvider>
            <Probe />
            <Outlet />
          </DesktopTabsProvider>
        ),
        children: [{ path: "*", element: null }],
      },
    ],
    { initialEntries: [url] },
  );
  render(<RouterProvider router={router} />);
  return router;
}

function store(userId: string, state: object) {
  localStorage.setItem(desktopTabsStorageKey(userId), JSON.stringify(state));
}

const EMPTY = {
  docs: {},
  tabOrder: {},
  groupOrder: [],
  lastSegment: {},
  workspaceDocs: {},
  workspaceTabOrder: [],
  workspaceLast: null,
  split: {},
  lastActive: null,
};

describe("desktop tabs across sessions", () => {
  beforeEach(() => {
    localStorage.setItem("ff:desktop-keepalive", "1");
    scopes.answer.mockResolvedValue([]);
  });
  afterEach(() => {
    localStorage.clear();
    signIn(null);
    tabs = null;
  });

  it("merges the stored tabs under the page visited before they loaded, then writes the result", async () => {
    store("u1", { ...EMPTY, groups: { Q: { script: "/project/Q/script" } }, groupOrder: ["Q"] });
    start("/project/P/gear?x=1");
    signIn("u1");
    await waitFor(() => expect(tabs?.groupIds).toEqual(["Q", "P"]));
    await waitFor(() => expect(JSON.parse(localStorage.getItem(desktopTabsStorageKey("u1")) ?? "{}").groupOrder).toEqual(["Q", "P"]));
    expect(tabs?.groupFor("P")).toEqual({ gear: "/project/P/gear?x=1" });
  });

  it("checks stored documents once: a deleted one leaves, a moved one joins its project", async () => {
    store("u1", {
      ...EMPTY,
      groups: { P: { gear: "/project/P/gear" } },
      groupOrder: ["P"],
      workspaceDocs: {
        W: { path: "/document/W", title: "Gone", docType: "richdoc" },
        M: { path: "/document/M", title: "Plan", docType: "diagram" },
      },
      workspaceTabOrder: ["W", "M"],
    });
    scopes.answer.mockResolvedValue([{ id: "M", project_id: "P" }]);
    start("/settings");
    signIn("u1");
    await waitFor(() => expect(tabs?.workspaceOrder).toEqual([]));
    expect(scopes.answer).toHaveBeenCalledTimes(1);
    expect(scopes.answer.mock.calls[0]?.[0]).toEqual(["W", "M"]);
    expect(tabs?.orderedKeysFor("P")).toEqual(["gear", "doc:M"]);
    expect(tabs?.docsFor("P")?.M).toEqual({ path: "/project/P/documents/M", title: "Plan", docType: "diagram" });
  });

  it("replaces everything with the other user's tabs when another user signs in", async () => {
    store("u2", { ...EMPTY, groups: { R: { people: "/project/R/people" } }, groupOrder: ["R"] });
    const router = start("/project/P/gear");
    signIn("u1");
    await waitFor(() => expect(tabs?.groupIds).toEqual(["P"]));
    signIn(null);
    await act(() => router.navigate("/settings"));
    signIn("u2");
    await waitFor(() => expect(tabs?.groupIds).toEqual(["R"]));
  });
});
