import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { createMemoryRouter, RouterProvider } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { dismissToast, getToasts } from "@/lib/toast/toastStore";
import { ProjectPresetTab } from "../ProjectPresetTab";

// The user's profiles row: its stored preset and every update sent to it.
const backend = vi.hoisted(() => ({ preset: null as unknown, updates: [] as unknown[], refuse: null as string | null }));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u-ann" } }) }));
vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: () => ({
      select: () => ({ eq: () => ({ maybeSingle: async () => ({ data: { project_preset: backend.preset }, error: null }) }) }),
      update: (payload: { project_preset: unknown }) => ({
        eq: () => ({
          select: async () => {
            if (backend.refuse) return { data: null, error: { message: backend.refuse } };
            backend.updates.push(payload);
            backend.preset = payload.project_preset;
            return { data: [{ id: "u-ann" }], error: null };
          },
        }),
      }),
    }),
  },
}));

afterEach(() => {
  Object.assign(backend, { preset: null, updates: [], refuse: null });
  dismissToast();
});

function renderTab() {
  const router = createMemoryRouter(
    [
      { path: "/settings", element: <ProjectPresetTab /> },
      { path: "/preset", element: <p>sandbox</p> },
    ],
    { initialEntries: ["/settings?tab=preset"] },
  );
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <RouterProvider router={router} />
    </QueryClientProvider>,
  );
  return router;
}

describe("ProjectPresetTab", () => {
  it.each([
    ["never saved", null],
    ["holding only an empty columns object", { columns: {} }],
  ])("a preset %s reads as not saved, with nothing to clear", async (_name, stored) => {
    backend.preset = stored;
    renderTab();
    expect(await screen.findByRole("region", { name: "No preset saved yet" })).toHaveTextContent(
      "Layouts and default views you save in the sandbox appear here.",
    );
    expect(screen.queryByRole("button", { name: "Clear preset" })).toBeNull();
  });

  it("sums up an active preset and clears it", async () => {
    backend.preset = { columns: { shotlist: { widths: { lens: 90 } } }, defaultViews: { shotlist: "cards", gear: "table" } };
    renderTab();
    const card = await screen.findByRole("region", { name: "Preset is active" });
    expect(card).toHaveTextContent("1 table layout configured");
    expect(card).toHaveTextContent("2 default views set");
    expect(card).toHaveTextContent("Overview widget layout: not set");
    await userEvent.click(screen.getByRole("button", { name: "Clear preset" }));
    expect(await screen.findByRole("region", { name: "No preset saved yet" })).toBeInTheDocument();
    expect(backend.updates).toEqual([{ project_preset: null }]);
    expect(getToasts()[0]?.title).toBe("Project preset cleared");
  });

  it("reports a refused clear and keeps the preset shown", async () => {
    backend.preset = { defaultViews: { shotlist: "cards" } };
    backend.refuse = "permission denied for table profiles";
    renderTab();
    await userEvent.click(await screen.findByRole("button", { name: "Clear preset" }));
    await waitFor(() => expect(getToasts()[0]).toMatchObject({ title: "permission denied for table profiles", variant: "destructive" }));
    expect(screen.getByRole("region", { name: "Preset is active" })).toBeInTheDocument();
  });

  it("launches the sandbox", async () => {
    const router = renderTab();
    await userEvent.click(screen.getByRole("button", { name: "Launch sandbox" }));
    expect(router.state.location.pathname).toBe("/preset");
  });
});
