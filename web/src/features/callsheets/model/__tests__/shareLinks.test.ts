import { describe, expect, it } from "vitest";

import {
  awaitsFirstPublish,
  emailLinkId,
  linkMeta,
  publishButtonLabel,
  publishNeeded,
  sendButtonLabel,
  type CallsheetShareLink,
} from "../shareLinks";

function link(id: string, patch: Partial<CallsheetShareLink> = {}): CallsheetShareLink {
  return {
    id,
    callsheet_id: "c1",
    project_id: "p1",
    label: null,
    token: `tok-${id}`,
    is_active: true,
    revoked_at: null,
    pinned_version_id: "v1",
    created_at: "2031-03-04T10:00:00Z",
    expires_at: null,
    ...patch,
  };
}

describe("button labels", () => {
  it.each([
    [{ busy: true, needsPublish: true, chipCount: 2 }, "Sending…"],
    [{ busy: false, needsPublish: true, chipCount: 2 }, "Publish & send"],
    [{ busy: false, needsPublish: false, chipCount: 0 }, "Send callsheet"],
    [{ busy: false, needsPublish: false, chipCount: 1 }, "Send to 1 recipient"],
    [{ busy: false, needsPublish: false, chipCount: 3 }, "Send to 3 recipients"],
  ])("send button %o reads %s", (state, label) => {
    expect(sendButtonLabel(state)).toBe(label);
  });

  it("the publish button reads Publish before the first version and Publish update after", () => {
    expect([publishButtonLabel(false), publishButtonLabel(true)]).toEqual(["Publish", "Publish update"]);
  });
});

describe("link states", () => {
  it.each([
    [link("a"), 3, "Live v3"],
    [link("a"), null, "Live v?"],
    [link("a", { pinned_version_id: null }), 3, "Awaiting first publish"],
    [link("a", { is_active: false }), 3, "Revoked"],
  ])("%o with latest %s reads %s", (row, latest, meta) => {
    expect(linkMeta(row, latest)).toBe(meta);
  });

  it("warns only while an active link waits for its first publish", () => {
    expect(awaitsFirstPublish([link("a"), link("b", { is_active: false, pinned_version_id: null })])).toBe(false);
    expect(awaitsFirstPublish([link("a"), link("b", { pinned_version_id: null })])).toBe(true);
  });

  it("a send publishes first without a version or without an active pinned link", () => {
    expect(publishNeeded(false, [link("a")])).toBe(true);
    expect(publishNeeded(true, [link("a", { pinned_version_id: null }), link("b", { is_active: false })])).toBe(true);
    expect(publishNeeded(true, [link("a")])).toBe(false);
  });
});

describe("emailLinkId", () => {
  const links = [link("new"), link("unpinned", { pinned_version_id: null }), link("old")];

  it("keeps the chosen link while it is active and pinned", () => {
    expect(emailLinkId(links, "old")).toBe("old");
  });

  it("falls back to the first active pinned link when the chosen one is revoked, unpinned or unknown", () => {
    const revoked = links.map((row) => (row.id === "old" ? { ...row, is_active: false } : row));
    expect([emailLinkId(revoked, "old"), emailLinkId(links, "unpinned"), emailLinkId(links, null)]).toEqual(["new", "new", "new"]);
    expect(emailLinkId([link("x", { pinned_version_id: null })], null)).toBeNull();
  });
});
