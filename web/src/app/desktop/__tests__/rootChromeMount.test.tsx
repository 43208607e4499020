import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { cleanup, render, screen } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router-dom";
import { afterEach, expect, it, vi } from "vitest";

import { SignedInLayout } from "../../layout/SignedInLayout";
import { installFakeBridge, removeFakeBridge } from "./fakeBridge";

vi.mock("../../../lib/AuthProvider", () => ({
  useAuth: () => ({ user: { id: "user-1", email: "ada@reelmark.test", user_metadata: {} }, session: {}, loading: false, logoutReason: null, recoveryPending: false, signOut: async () => {} }),
}));

vi.mock("../../../lib/supabase", () => {
  const from = () => {
    const chain: Record<string, unknown> = {};
    for (const name of ["select", "eq", "in", "order", "upsert", "update", "insert"]) chain[name] = () => chain;
    const answer = () => Promise.resolve({ data: null, error: null });
    chain.maybeSingle = answer;
    chain.then = (ok: (v: unknown) => unknown, fail: (e: unknown) => unknown) => answer().then(ok, fail);
    return chain;
  };
  return { supabase: { from, rpc: async () => ({ data: {}, error: null }) } };
});

const LINUX = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)";

function visitHome() {
  const router = createMemoryRouter([{ element: <SignedInLayout />, children: [{ path: "/", element: <p>home</p> }] }]);
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <RouterProvider router={router} />
    </QueryClientProvider>,
  );
}

afterEach(() => {
  cleanup();
  removeFakeBridge();
  vi.restoreAllMocks();
});

it("draws the window's caption buttons and drag strip inside the desktop shell", async () => {
  installFakeBridge();
  vi.spyOn(navigator, "userAgent", "get").mockReturnValue(LINUX);
  visitHome();
  expect(await screen.findByRole("group", { name: "Window controls" })).toBeTruthy();
  expect(screen.getByTestId("desktop-drag-strip")).toBeTruthy();
});

it("draws no window chrome in a browser", async () => {
  vi.spyOn(navigator, "userAgent", "get").mockReturnValue(LINUX);
  visitHome();
  expect(await screen.findByText("home")).toBeTruthy();
  expect(screen.queryByRole("group", { name: "Window controls" })).toBeNull();
  expect(screen.queryByTestId("desktop-drag-strip")).toBeNull();
});
