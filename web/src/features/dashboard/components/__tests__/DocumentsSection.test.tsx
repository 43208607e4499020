import { render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router-dom";
import { describe, expect, it } from "vitest";

import type { WorkspaceDocument } from "@/features/rich-docs/data/useWorkspaceDocuments";
import { resolveDashboardView } from "../../model/dashboardView";
import { DocumentsSection } from "../DocumentsSection";

const notes: WorkspaceDocument = {
  id: "doc-1",
  title: "Notes",
  type: "richdoc",
  folder_id: null,
  is_archived: false,
  updated_at: "2026-01-01T00:00:00Z",
  thumb_path: null,
  script_id: null,
};

function renderSection(filter: string | null, doctype: string | null, documents: WorkspaceDocument[]) {
  return render(
    <MemoryRouter>
      <DocumentsSection view={resolveDashboardView(filter, doctype, false)} documents={documents} collapsed={false} onToggle={() => {}} />
    </MemoryRouter>,
  );
}

describe("DocumentsSection", () => {
  it.each([
    // filter, doctype -> what an empty list shows
    [null, null, "No documents yet."],
    [null, "script", "No Scripts yet"],
    [null, "archived", "No documents match this filter."],
    ["archived", null, "No documents match this filter."],
    ["archived", "script", "No documents match this filter."],
  ] as const)("filter %s, doctype %s, no documents: %s", (filter, doctype, text) => {
    renderSection(filter, doctype, []);
    expect(screen.getByText(text)).toBeInTheDocument();
  });

  it("lists each document as a link to its page", () => {
    renderSection(null, null, [notes, { ...notes, id: "doc-2", title: "" }]);
    expect(screen.getByRole("link", { name: "Notes" })).toHaveAttribute("href", "/document/doc-1");
    expect(screen.getByRole("link", { name: "Untitled" })).toHaveAttribute("href", "/document/doc-2");
  });
});
