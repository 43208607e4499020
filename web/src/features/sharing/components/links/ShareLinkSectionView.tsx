// One surface's links on the "Share links" tab: a header that folds the section, selects its rows
// and opens its creation form, then the form, the table or what stands in for an empty one.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { ListRow } from "@/components/primitives/ListRow/ListRow";
import type { ShareLinkSection } from "../../data/useShareLinkRows";
import {
  rowKey,
  sectionCountsLine,
  SHARE_SURFACE_INFO,
  type ShareDashboardRow,
  type ShareLinkDraft,
  type ShareStatusFilter,
} from "../../model/shareLinks";
import { filterShareRows } from "../../model/shareLinks";
import { DashboardNote } from "../DashboardSection";
import { ShareLinkForm } from "./ShareLinkForm";
import { SHARE_LINKS_TEMPLATE, ShareLinkRowView, type ShareLinkRowActions } from "./ShareLinkRowView";

export interface ShareLinkSectionProps {
  projectId: string;
  section: ShareLinkSection;
  filter: ShareStatusFilter;
  selected: ReadonlySet<string>;
  initiallyOpen: boolean;
  rowActions: ShareLinkRowActions;
  onSelectAll: (rows: readonly ShareDashboardRow[]) => void;
  onCreate: (draft: ShareLinkDraft) => Promise<boolean>;
}

export function ShareLinkSectionView({
  projectId,
  section,
  filter,
  selected,
  initiallyOpen,
  rowActions,
  onSelectAll,
  onCreate,
}: ShareLinkSectionProps) {
  const info = SHARE_SURFACE_INFO[section.type];
  const [open, setOpen] = useState(initiallyOpen);
  const [formOpen, setFormOpen] = useState(false);
  const shown = filterShareRows(section.rows, filter);
  const { canEdit } = rowActions;
  const openForm = () => {
    setOpen(true);
    setFormOpen(true);
  };
  return (
    <section aria-label={info.label} className="flex flex-col" style={{ gap: 10 }}>
      <header className="flex items-center" style={{ gap: 8 }}>
        <button
          type="button"
          aria-expanded={open}
          onClick={() => setOpen(!open)}
          className="flex items-center"
          style={{ gap: 6, background: "none", border: 0, padding: 0, cursor: "pointer", color: "var(--text-pri)" }}
        >
          <Icon name={open ? "chevron-down" : "chevron-right"} size="sm" />
          <span style={{ fontSize: 14, fontWeight: 600 }}>{info.label}</span>
          <span style={{ fontSize: 12, color: "var(--text-ter)" }}>{sectionCountsLine(section.counts)}</span>
        </button>
        <span className="flex-1" />
        {canEdit && shown.length > 0 ? (
          <Button size="sm" variant="ghost" title="Select all in this section" onClick={() => onSelectAll(shown)}>
            Select
          </Button>
        ) : null}
        {canEdit ? (
          <Button
            size="sm"
            variant="ghost"
            title="Create a new link"
            leadingIcon={<Icon name="plus" size="sm" />}
            onClick={() => (formOpen ? setFormOpen(false) : openForm())}
          >
            New link
          </Button>
        ) : null}
      </header>
      {open ? (
        <>
          {formOpen ? (
            <ShareLinkForm type={section.type} projectId={projectId} onCreate={onCreate} onClose={() => setFormOpen(false)} />
          ) : null}
          {section.rows.length === 0 ? (
            formOpen ? null : (
              <div
                className="flex items-center justify-center"
                style={{
                  gap: 12,
                  padding: 16,
                  border: "1px dashed var(--border)",
                  borderRadius: 10,
                  fontSize: 13,
                  color: "var(--text-ter)",
                }}
              >
                No {info.label.toLowerCase()} links yet.
                {canEdit ? (
                  <Button size="sm" variant="secondary" onClick={openForm}>
                    Create link
                  </Button>
                ) : null}
              </div>
            )
          ) : shown.length === 0 ? (
            <DashboardNote>No links match this filter.</DashboardNote>
          ) : (
            <div role="table" aria-label={`${info.label} links`}>
              <ListRow.Header
                template={SHARE_LINKS_TEMPLATE}
                primaryLabel="Link"
                columns={[
                  { key: "status", label: "Status" },
                  { key: "scope", label: "Scope" },
                  { key: "url", label: "URL" },
                  { key: "history", label: "History" },
                  { key: "actions", label: "" },
                ]}
              />
              {shown.map((row) => (
                <ShareLinkRowView key={rowKey(row)} row={row} selected={selected.has(rowKey(row))} actions={rowActions} />
              ))}
            </div>
          )}
        </>
      ) : null}
    </section>
  );
}
