// The strip's "+": a popover that finds a project of the active workspace by title and opens it
// as a group. Its open state is the model's, so Ctrl+T opens it too. The arrow keys move through
// the rows found and Enter opens the highlighted one. Focus comes back to "+" when the popover
// closes; its tooltip stays shut then, until the pointer comes back or focus leaves.
import { useState, type KeyboardEvent } from "react";

import { Icon } from "@/components/icons/Icon";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import type { Project } from "@/features/projects/model/project";
import { projectsInWorkspace } from "@/features/projects/model/projectLists";
import { useWorkspaceDocuments, type WorkspaceDocument } from "@/features/rich-docs/data/useWorkspaceDocuments";
import { useActiveWorkspace } from "@/features/workspaces/data/WorkspaceProvider";
import { isDocType } from "../model/state";
import { useDesktopTabs } from "../DesktopTabsProvider";
import { CONTROL_HEIGHT } from "./tabLook";

const SECTION_LIMIT = 40;
const PICKER_LABEL = "Open a project or document";

export function pickerProjects(projects: readonly Project[], query: string): Project[] {
  const needle = query.trim().toLowerCase();
  return projects.filter((project) => !project.is_archived && project.title.toLowerCase().includes(needle)).slice(0, SECTION_LIMIT);
}

// The dashboard's documents whose title holds the query; archived ones stay on the dashboard.
export function pickerDocuments(documents: readonly WorkspaceDocument[], query: string): WorkspaceDocument[] {
  const needle = query.trim().toLowerCase();
  return documents
    .filter((document) => !document.is_archived && (document.title || "Untitled").toLowerCase().includes(needle))
    .slice(0, SECTION_LIMIT);
}

const headingStyle = {
  fontSize: 10.5,
  fontWeight: 600,
  letterSpacing: "0.06em",
  textTransform: "uppercase",
  color: "var(--text-ter)",
  padding: "6px 8px 4px",
} as const;

export function TabPicker({ projects }: { projects: readonly Project[] }) {
  const tabs = useDesktopTabs();
  const { currentWorkspace, memberWorkspaceIds } = useActiveWorkspace();
  const [query, setQuery] = useState("");
  const [highlight, setHighlight] = useState(0);
  const [tooltipQuiet, setTooltipQuiet] = useState(false);
  const setOpen = (open: boolean) => {
    tabs.setPickerOpen(open);
    if (!open) {
      setQuery("");
      setHighlight(0);
    }
  };
  const found = pickerProjects(projectsInWorkspace(projects, currentWorkspace, memberWorkspaceIds), query);
  const foundDocuments = pickerDocuments(useWorkspaceDocuments().documents, query);
  const highlighted = Math.min(highlight, found.length - 1);
  const pick = (project: Project) => {
    setOpen(false);
    tabs.openProject(project.id);
  };
  const keyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (found.length === 0) return;
    if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      const step = event.key === "ArrowDown" ? 1 : -1;
      setHighlight((highlighted + step + found.length) % found.length);
    } else if (event.key === "Enter") {
      event.preventDefault();
      const project = found[highlighted];
      if (project) pick(project);
    }
  };
  const pickDocument = (document: WorkspaceDocument) => {
    setOpen(false);
    tabs.openWorkspaceDoc({ id: document.id, title: document.title, type: isDocType(document.type) ? document.type : null });
  };
  const rowId = (project: Project) => `desktop-tab-picker-row-${project.id}`;

  return (
    <Popover open={tabs.pickerOpen} onOpenChange={setOpen}>
      <LabeledTooltip label={PICKER_LABEL} suppressed={tabs.pickerOpen || tooltipQuiet}>
        <PopoverTrigger asChild>
          <button
            type="button"
            data-testid="desktop-tab-plus"
            aria-label={PICKER_LABEL}
            onPointerEnter={() => setTooltipQuiet(false)}
            onBlur={() => setTooltipQuiet(false)}
            style={{
              width: CONTROL_HEIGHT,
              height: CONTROL_HEIGHT,
              borderRadius: "var(--radius-md)",
              display: "inline-flex",
              alignItems: "center",
              justifyContent: "center",
              color: "var(--text-ter)",
              flexShrink: 0,
            }}
          >
            <Icon name="plus" size="md" />
          </button>
        </PopoverTrigger>
      </LabeledTooltip>
      <PopoverContent
        align="start"
        data-testid="desktop-tab-picker"
        onCloseAutoFocus={() => setTooltipQuiet(true)}
        style={{ padding: 6, minWidth: 288, maxWidth: 340 }}
      >
        <label
          style={{
            display: "flex",
            alignItems: "center",
            gap: 6,
            background: "var(--bg-hover)",
            borderRadius: "var(--radius-sm)",
            padding: "6px 8px",
          }}
        >
          <Icon name="search" size="sm" />
          <input
            autoFocus
            value={query}
            onChange={(event) => {
              setQuery(event.target.value);
              setHighlight(0);
            }}
            onKeyDown={keyDown}
            role="combobox"
            aria-expanded={found.length > 0}
            aria-controls="desktop-tab-picker-list"
            aria-activedescendant={found[highlighted] ? rowId(found[highlighted]) : undefined}
            placeholder="Open a project or document…"
            aria-label="Search projects and dashboard documents"
            style={{ flex: 1, background: "transparent", outline: "none", fontSize: 13 }}
          />
        </label>
        <div id="desktop-tab-picker-list" role="listbox" aria-label="Projects" style={{ maxHeight: 360, overflowY: "auto", marginTop: 4 }}>
          {found.length === 0 && foundDocuments.length === 0 ? (
            <p style={{ fontSize: 13, color: "var(--text-ter)", padding: "7px 8px" }}>Nothing matches.</p>
          ) : found.length === 0 ? null : (
            <div data-testid="desktop-tab-picker-projects">
              <div style={headingStyle}>Projects</div>
              {found.map((project, index) => (
                <button
                  key={project.id}
                  id={rowId(project)}
                  type="button"
                  role="option"
                  tabIndex={-1}
                  aria-selected={index === highlighted}
                  data-testid={`desktop-tab-picker-project-${project.id}`}
                  ref={(row) => {
                    if (index === highlighted) row?.scrollIntoView?.({ block: "nearest" });
                  }}
                  onPointerMove={() => setHighlight(index)}
                  onClick={() => pick(project)}
                  style={{
                    background: index === highlighted ? "var(--bg-hover)" : undefined,
                    display: "flex",
                    width: "100%",
                    alignItems: "center",
                    gap: 8,
                    fontSize: 13,
                    padding: "7px 8px",
                    borderRadius: "var(--radius-sm)",
                    textAlign: "left",
                  }}
                >
                  <span style={{ flex: 1, overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }}>
                    {project.title || "Untitled project"}
                  </span>
                  {tabs.groupIds.includes(project.id) ? <Icon name="check" size="sm" /> : null}
                </button>
              ))}
            </div>
          )}
          {foundDocuments.length > 0 ? (
            <div data-testid="desktop-tab-picker-documents">
              <div style={headingStyle}>Documents</div>
              {foundDocuments.map((document) => (
                <button
                  key={document.id}
                  type="button"
                  role="option"
                  tabIndex={-1}
                  aria-selected={false}
                  onClick={() => pickDocument(document)}
                  style={{
                    display: "flex",
                    width: "100%",
                    alignItems: "center",
                    gap: 8,
                    fontSize: 13,
                    padding: "7px 8px",
                    borderRadius: "var(--radius-sm)",
                    textAlign: "left",
                  }}
                >
                  <span style={{ flex: 1, overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }}>
                    {document.title || "Untitled"}
                  </span>
                </button>
              ))}
            </div>
          ) : null}
        </div>
        <p
          data-testid="desktop-tab-picker-scope"
          style={{ fontSize: 11, color: "var(--text-ter)", borderTop: "1px solid var(--border-sub)", marginTop: 4, padding: "6px 8px 2px" }}
        >
          Searches your projects and the documents on your dashboard. Documents inside a project open from that project's Documents page.
        </p>
      </PopoverContent>
    </Popover>
  );
}
