import type { SupabaseClient } from "@supabase/supabase-js";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { trackEvent } from "@/lib/analytics/analytics";
import {
  deleteShareLink,
  getOrCreateDocumentShareLink,
  MARKUP_NOT_SHAREABLE,
  reactivateShareLink,
  revokeShareLink,
  updateShareLinkPermission,
} from "../data/shareLinkOperations";
import { fakeShareBackend } from "./fakeShareBackend";

vi.mock("@/lib/analytics/analytics", () => ({ trackEvent: vi.fn() }));

const activeLink = {
  id: "link-old",
  document_id: "doc-1",
  project_id: "p1",
  created_by: "u1",
  permission: "edit",
  is_active: true,
  token: "tok-old",
  created_at: "2026-01-02T00:00:00Z",
  updated_at: "2026-01-02T00:00:00Z",
  expires_at: null,
};

const documents = [
  { id: "doc-1", type: "whiteboard", title: "Floor plan" },
  { id: "doc-markup", type: "markup" },
];

beforeEach(() => vi.mocked(trackEvent).mockClear());

describe("getOrCreateDocumentShareLink", () => {
  it("returns the project's active link without creating one or recording an event", async () => {
    const older = { ...activeLink, id: "link-older", created_at: "2026-01-01T00:00:00Z" };
    const elsewhere = { ...activeLink, id: "link-workspace", project_id: null, created_at: "2026-02-01T00:00:00Z" };
    const backend = fakeShareBackend({ tables: { documents, document_share_links: [older, activeLink, elsewhere] }, userId: "u1" });

    const link = await getOrCreateDocumentShareLink("doc-1", "p1", "view", backend.client);

    expect(link.id).toBe("link-old");
    expect(backend.writes).toEqual([]);
    expect(backend.sent).toEqual([]);
    expect(backend.rpcCalls).toEqual([]);
    expect(trackEvent).not.toHaveBeenCalled();
  });

  it("refuses a markup document and creates nothing", async () => {
    const backend = fakeShareBackend({ tables: { documents }, userId: "u1" });
    await expect(getOrCreateDocumentShareLink("doc-markup", "p1", "view", backend.client)).rejects.toThrow(MARKUP_NOT_SHAREABLE);
    expect(MARKUP_NOT_SHAREABLE).toBe("Markup documents cannot be shared by link.");
    expect(backend.writes).toEqual([]);
    expect(trackEvent).not.toHaveBeenCalled();
  });

  it("creates a view link by default, records it and tells the document's room", async () => {
    const revoked = { ...activeLink, is_active: false };
    const backend = fakeShareBackend({ tables: { documents, document_share_links: [revoked] }, userId: "u1" });

    const link = await getOrCreateDocumentShareLink("doc-1", null, undefined, backend.client);

    expect(link).toMatchObject({ document_id: "doc-1", project_id: null, created_by: "u1", permission: "view", is_active: true });
    expect(backend.writes).toEqual([
      {
        table: "document_share_links",
        op: "insert",
        payload: { document_id: "doc-1", project_id: null, created_by: "u1", permission: "view" },
      },
    ]);
    expect(trackEvent).toHaveBeenCalledWith("share_link_created", { target_type: "document", share_type: "view" });
    expect(backend.sent).toEqual([{ channel: "richdoc:doc-1", event: "share-links-changed", payload: { documentId: "doc-1" } }]);
    // A workspace document's link belongs to no project's record.
    expect(backend.rpcCalls).toEqual([]);
  });

  it("records a new link of a project in its share events, named by the document's title", async () => {
    const backend = fakeShareBackend({ tables: { documents }, userId: "u1" });

    const link = await getOrCreateDocumentShareLink("doc-1", "p1", "edit", backend.client);

    expect(backend.rpcCalls).toEqual([
      {
        name: "log_share_event",
        args: {
          p_project_id: "p1",
          p_target_type: "document",
          p_target_id: link.id,
          p_action: "created",
          p_detail: JSON.stringify({ label: "Floor plan" }),
        },
      },
    ]);
    expect(trackEvent).toHaveBeenCalledWith("share_link_created", { target_type: "document", share_type: "edit", project_id: "p1" });
  });

  it("needs a signed-in user to create", async () => {
    const backend = fakeShareBackend({ tables: { documents }, userId: null });
    await expect(getOrCreateDocumentShareLink("doc-1", "p1", "edit", backend.client)).rejects.toThrow("Not authenticated");
    expect(backend.writes).toEqual([]);
  });
});

describe("link changes", () => {
  it("revokes with a fresh update time and a notice; a permission change sends none", async () => {
    const backend = fakeShareBackend({ tables: { document_share_links: [activeLink] } });
    await updateShareLinkPermission("link-old", "view", backend.client);
    expect(backend.sent).toEqual([]);
    await revokeShareLink("link-old", "doc-1", backend.client);
    expect(backend.tables.document_share_links?.[0]).toMatchObject({ permission: "view", is_active: false });
    expect(backend.tables.document_share_links?.[0]?.updated_at).not.toBe(activeLink.updated_at);
    expect(backend.sent.map((message) => message.event)).toEqual(["share-links-changed"]);
  });

  it("reports a change that reached no row instead of passing it as done, and records nothing", async () => {
    const backend = fakeShareBackend({ tables: { document_share_links: [] } });
    await expect(revokeShareLink("link-gone", "doc-1", backend.client)).rejects.toThrow("Share link not found");
    expect(backend.sent).toEqual([]);
    expect(backend.rpcCalls).toEqual([]);
  });

  it.each([
    ["a permission change", (client: SupabaseClient) => updateShareLinkPermission("link-old", "view", client), "updated"],
    ["a revocation", (client: SupabaseClient) => revokeShareLink("link-old", "doc-1", client), "revoked"],
    ["a reactivation", (client: SupabaseClient) => reactivateShareLink("link-old", "doc-1", client), "updated"],
    ["a deletion", (client: SupabaseClient) => deleteShareLink("link-old", "doc-1", client), "revoked"],
  ])("records %s of a project's link as %j", async (_name, change, action) => {
    const backend = fakeShareBackend({ tables: { document_share_links: [activeLink] } });
    await change(backend.client);
    expect(backend.rpcCalls).toEqual([
      {
        name: "log_share_event",
        args: { p_project_id: "p1", p_target_type: "document", p_target_id: "link-old", p_action: action, p_detail: null },
      },
    ]);
  });

  it("records no change of a workspace document's link", async () => {
    const backend = fakeShareBackend({ tables: { document_share_links: [{ ...activeLink, project_id: null }] } });
    await revokeShareLink("link-old", "doc-1", backend.client);
    expect(backend.rpcCalls).toEqual([]);
  });
});
