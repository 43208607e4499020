import { describe, expect, it } from "vitest";

import { availableShareTabs, shownShareTab, type ShareTab } from "../model/shareTabs";
import type { ShareActions } from "../shareActions";

const linkOnly: ShareActions = { getShareLinkUrl: async () => "https://example.test/l" };
const everything: ShareActions = {
  exportPdfInline: () => undefined,
  documentShareConfig: { documentId: "d1", projectId: "p1", documentTitle: "Boards" },
};

describe("share popover tabs", () => {
  it.each<[string, ShareActions, boolean, ShareTab[], ShareTab, ShareTab | null]>([
    ["a link page outside a project opens on links", linkOnly, false, ["links"], "export", "links"],
    ["a link page in a project opens on collaborators", linkOnly, true, ["collaborators", "links"], "export", "collaborators"],
    ["nothing outside a project offers nothing", {}, false, [], "export", null],
    ["a project page without actions still has collaborators", {}, true, ["collaborators"], "links", "collaborators"],
    ["an offered request is kept", everything, true, ["collaborators", "export", "links"], "links", "links"],
    ["export formats alone offer export", { exportFormats: [{ id: "pdf", label: "PDF" }] }, false, ["export"], "export", "export"],
    ["an empty format list offers no export", { exportFormats: [] }, false, [], "export", null],
    ["a custom panel offers links", { renderCustomSharePanel: () => null }, false, ["links"], "collaborators", "links"],
  ])("%s", (_case, actions, hasProject, available, requested, shown) => {
    const tabs = availableShareTabs(actions, hasProject);
    expect(tabs).toEqual(available);
    expect(shownShareTab(requested, tabs)).toBe(shown);
  });
});
