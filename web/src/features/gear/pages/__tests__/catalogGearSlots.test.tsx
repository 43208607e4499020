import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

import type { EquipmentItem } from "../../model/equipment";
import { useCatalogGearSlots } from "../useCatalogGearSlots";

// What the database answers when asked whether the signed-in user administers the application.
const admin = vi.hoisted(() => ({ is: false }));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "user-1" }, loading: false }) }));
vi.mock("@/lib/backend/supabase", () => ({
  supabase: { rpc: async (name: string) => ({ data: name === "is_app_admin" && admin.is, error: null }) },
}));
// The signed-in user owns the project's workspace, so may edit the project.
vi.mock("@/features/workspaces/data/WorkspaceProvider", () => ({
  useActiveWorkspace: () => ({ workspaces: [{ id: "ws-1", role: "owner" }], activeWorkspaceId: "ws-1", isLoading: false }),
}));
vi.mock("@/features/projects/data/ProjectsProvider", () => ({
  useProjects: () => ({ projects: [{ id: "project-1", workspace_id: "ws-1" }], isLoading: false }),
}));

afterEach(() => {
  cleanup();
  admin.is = false;
});

const item = (id: string, catalogItemId: string | null) =>
  ({ id, name: id, category: "camera", catalog_item_id: catalogItemId }) as EquipmentItem;

function Intelligence({ items }: { items: readonly EquipmentItem[] }) {
  const { slots } = useCatalogGearSlots("project-1");
  return <div data-testid="intelligence">{slots.renderIntelligence?.({ items })}</div>;
}

function renderIntelligence(items: readonly EquipmentItem[]) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  render(
    <QueryClientProvider client={client}>
      <Intelligence items={items} />
    </QueryClientProvider>,
  );
  return client;
}

describe("Gear Intelligence for an editor of the project", () => {
  it("offers the catalogue's seed import to an administrator", async () => {
    admin.is = true;
    renderIntelligence([item("linked", "cat-1"), item("loose", null)]);
    expect(await screen.findByRole("button", { name: "Import catalog seed data" })).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Batch match 1 unlinked items" })).toBeInTheDocument();
  });

  it.each([
    ["with unlinked items, offers only the batch match", [item("loose", null)], ["Batch match 1 unlinked items"]],
    ["with every item linked, offers nothing", [item("linked", "cat-1")], []],
  ])("who is no administrator, %s", async (_case, items, buttons) => {
    const expectOffered = () => {
      expect(screen.queryAllByRole("button").map((button) => button.textContent)).toEqual(buttons);
      if (buttons.length === 0) expect(screen.getByTestId("intelligence")).toBeEmptyDOMElement();
    };
    const client = renderIntelligence(items);
    // Nothing while the database is asked, and still nothing once it has said no.
    expectOffered();
    await waitFor(() => expect(client.getQueryState(["is_app_admin", "user-1"])?.status).toBe("success"));
    expectOffered();
  });
});
