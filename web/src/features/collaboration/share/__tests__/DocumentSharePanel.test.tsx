import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { Toaster } from "@/components/ui/sonner";
import { installLayoutShims } from "@/test/viewport";
import { DocumentSharePanel } from "../components/DocumentSharePanel";
import { fakeShareBackend } from "./fakeShareBackend";

// The page's client is the in-memory backend of the running test.
const current = vi.hoisted(() => ({ backend: null as unknown as ReturnType<typeof fakeShareBackend> }));
vi.mock("@/lib/backend/supabase", () => ({
  supabase: new Proxy({}, { get: (_target, key) => (current.backend.client as unknown as Record<PropertyKey, unknown>)[key] }),
}));
vi.mock("@/lib/analytics/analytics", () => ({ trackEvent: () => undefined }));

const config = { documentId: "doc-1", projectId: "p1", documentTitle: "Lighting plan" };
const link = {
  id: "link-1",
  document_id: "doc-1",
  project_id: "p1",
  created_by: "u1",
  permission: "edit",
  is_active: true,
  token: "tok-1",
  created_at: "2026-01-02T00:00:00Z",
  updated_at: "2026-01-05T00:00:00Z",
  expires_at: null,
};

function renderPanel(links: Record<string, unknown>[] = []) {
  current.backend = fakeShareBackend({
    tables: { documents: [{ id: "doc-1", type: "whiteboard" }], document_share_links: links, document_share_guests: [] },
    userId: "u1",
  });
  const onClose = vi.fn();
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const user = userEvent.setup();
  render(
    <QueryClientProvider client={client}>
      <Toaster />
      <DocumentSharePanel config={config} onClose={onClose} />
    </QueryClientProvider>,
  );
  return { user, onClose, backend: current.backend };
}

beforeEach(() => {
  installLayoutShims();
  Element.prototype.setPointerCapture ??= () => undefined;
});

describe("DocumentSharePanel", () => {
  it("creates a view-only link unless editing is chosen", async () => {
    const { user, backend } = renderPanel();
    const choice = await screen.findByRole("combobox", { name: "Link permission" });
    expect(choice).toHaveValue("view");
    await user.click(screen.getByRole("button", { name: "Create" }));
    expect(await screen.findByText("Lighting plan")).toBeInTheDocument();
    expect(screen.getByText(/^View only · Updated /)).toBeInTheDocument();
    expect(backend.tables.document_share_links).toEqual([
      expect.objectContaining({ permission: "view", project_id: "p1", created_by: "u1" }),
    ]);
  });

  it("changes the permission and tells the link's open page", async () => {
    const { user, backend } = renderPanel([link]);
    const permission = await screen.findByRole("combobox", { name: "Permission" });
    expect(permission).toHaveValue("edit");
    await user.selectOptions(permission, "view");
    expect(await screen.findByText("Permission updated")).toBeInTheDocument();
    expect(backend.tables.document_share_links?.[0]).toMatchObject({ permission: "view" });
    expect(backend.sent).toContainEqual({ channel: "share:tok-1", event: "permission_changed", payload: { permission: "view" } });
  });

  it("revokes only after confirmation, then closes the popover", async () => {
    const { user, onClose, backend } = renderPanel([link]);
    await user.click(await screen.findByRole("button", { name: "Revoke link" }));
    const dialog = await screen.findByRole("alertdialog");
    expect(
      within(dialog).getByText("This will disconnect all active guests and deactivate the share link. Are you sure?"),
    ).toBeInTheDocument();
    expect(backend.tables.document_share_links?.[0]).toMatchObject({ is_active: true });

    await user.click(within(dialog).getByRole("button", { name: "Revoke" }));
    expect(await screen.findByText("Access revoked. All guests disconnected")).toBeInTheDocument();
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(backend.tables.document_share_links?.[0]).toMatchObject({ is_active: false });
    expect(backend.sent).toContainEqual({ channel: "share:tok-1", event: "revoked", payload: { documentTitle: "Lighting plan" } });
  });
});
