// The form that makes one surface's public link: an optional label, "Cancel" and "Create link".
// It closes when the link is made and stays open (the surface's notice shown) when it is not.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { SHARE_SURFACE_INFO, type ShareSurface } from "../../model/shareLinks";

export function ShareLinkForm({
  type,
  onCreate,
  onClose,
}: {
  type: ShareSurface;
  onCreate: (label: string | null) => Promise<boolean>;
  onClose: () => void;
}) {
  const info = SHARE_SURFACE_INFO[type];
  const [label, setLabel] = useState("");
  const [creating, setCreating] = useState(false);
  const create = async () => {
    if (creating) return;
    setCreating(true);
    const made = await onCreate(label.trim() || null);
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
          disabled={creating}
          leadingIcon={<Icon name={creating ? "loader-circle" : "plus"} size="sm" className={creating ? "animate-spin" : undefined} />}
          onClick={() => void create()}
        >
          Create link
        </Button>
      </div>
    </div>
  );
}
