// The form that makes one surface's public link: for call sheets the sheet first, an optional
// label, "Cancel" and "Create link". It closes when the link is made and stays open (the
// surface's notice shown) when it is not.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { SHARE_SURFACE_INFO, type ShareLinkDraft, type ShareSurface } from "../../model/shareLinks";
import { CallsheetPicker } from "../CallsheetPicker";

export function ShareLinkForm({
  type,
  projectId,
  onCreate,
  onClose,
}: {
  type: ShareSurface;
  projectId: string;
  onCreate: (draft: ShareLinkDraft) => Promise<boolean>;
  onClose: () => void;
}) {
  const info = SHARE_SURFACE_INFO[type];
  const [label, setLabel] = useState("");
  const [callsheetId, setCallsheetId] = useState("");
  const [creating, setCreating] = useState(false);
  const needsCallsheet = type === "callsheet" && callsheetId === "";
  const create = async () => {
    if (creating || needsCallsheet) return;
    setCreating(true);
    const made = await onCreate(type === "callsheet" ? { label: label.trim() || null, callsheetId } : { label: label.trim() || null });
    setCreating(false);
    if (made) onClose();
  };
  return (
    <div
      role="group"
      aria-label={`New ${info.label.toLowerCase()} link`}
      className="flex flex-col"
      style={{ border: "1px solid var(--border)", borderRadius: 10, padding: 14, gap: 12 }}
    >
      <div className="flex items-baseline justify-between" style={{ gap: 8 }}>
        <span style={{ fontSize: 13, fontWeight: 600 }}>New {info.label.toLowerCase()} link</span>
        <span style={{ fontSize: 12, color: "var(--text-ter)" }}>{info.hint}</span>
      </div>
      {type === "callsheet" ? (
        <CallsheetPicker
          projectId={projectId}
          chosen={callsheetId}
          onChosen={setCallsheetId}
          emptyText="Create a callsheet first to share it."
        />
      ) : null}
      <Input
        placeholder="Link label (optional)"
        aria-label="Link label (optional)"
        value={label}
        onChange={(event) => setLabel(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === "Enter") void create();
        }}
      />
      <div className="flex justify-end" style={{ gap: 8 }}>
        <Button size="sm" variant="ghost" disabled={creating} onClick={onClose}>
          Cancel
        </Button>
        <Button
          size="sm"
          disabled={creating || needsCallsheet}
          leadingIcon={<Icon name={creating ? "loader-circle" : "plus"} size="sm" className={creating ? "animate-spin" : undefined} />}
          onClick={() => void create()}
        >
          Create link
        </Button>
      </div>
    </div>
  );
}
