// The form that makes one surface's public link: for call sheets the sheet first, for the schedule
// the detail level it freezes, an optional label, "Cancel" and "Create link". It closes when the
// link is made and stays open (the surface's notice shown) when it is not.
import { useState, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import type { DetailLevel } from "@/features/schedule/model/scheduleExport";
import { plural } from "@/lib/util/plural";
import { useScheduleShareCreator } from "../../data/useScheduleShareCreator";
import { SHARE_SURFACE_INFO, type ShareLinkDraft, type ShareSurface } from "../../model/shareLinks";
import { CallsheetPicker } from "../CallsheetPicker";
import { DashboardSpinner } from "../DashboardSection";

interface FormProps {
  type: ShareSurface;
  projectId: string;
  onCreate: (draft: ShareLinkDraft) => Promise<boolean>;
  onClose: () => void;
}

function LinkFormFrame({
  type,
  onCreate,
  onClose,
  ready,
  draft,
  children,
  footer,
}: Omit<FormProps, "projectId"> & {
  /** False while what the link needs is still to be chosen or loaded. */
  ready: boolean;
  draft: (label: string | null) => ShareLinkDraft;
  children?: ReactNode;
  footer?: ReactNode;
}) {
  const info = SHARE_SURFACE_INFO[type];
  const [label, setLabel] = useState("");
  const [creating, setCreating] = useState(false);
  const create = async () => {
    if (creating || !ready) return;
    setCreating(true);
    const made = await onCreate(draft(label.trim() || null));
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
      {children}
      <Input
        placeholder="Link label (optional)"
        aria-label="Link label (optional)"
        value={label}
        onChange={(event) => setLabel(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === "Enter") void create();
        }}
      />
      {footer}
      <div className="flex justify-end" style={{ gap: 8 }}>
        <Button size="sm" variant="ghost" disabled={creating} onClick={onClose}>
          Cancel
        </Button>
        <Button
          size="sm"
          disabled={creating || !ready}
          leadingIcon={<Icon name={creating ? "loader-circle" : "plus"} size="sm" className={creating ? "animate-spin" : undefined} />}
          onClick={() => void create()}
        >
          Create link
        </Button>
      </div>
    </div>
  );
}

const DETAIL_LEVELS: readonly [DetailLevel, string][] = [
  ["compact", "Compact"],
  ["detailed", "Detailed"],
];

function ScheduleLinkForm(props: FormProps) {
  const creator = useScheduleShareCreator(props.projectId);
  const [detailLevel, setDetailLevel] = useState<DetailLevel>("compact");
  const note = creator.isLoading ? (
    <DashboardSpinner label="Loading the schedule to freeze it into the link" />
  ) : creator.dayCount === 0 ? (
    <p style={{ margin: 0, fontSize: 12 }}>No shoot days yet. The link will show an empty schedule until you update it.</p>
  ) : (
    <p style={{ margin: 0, fontSize: 12 }}>Freezes {plural(creator.dayCount, "shoot day")} as they are right now.</p>
  );
  return (
    <LinkFormFrame
      {...props}
      ready={!creator.isLoading}
      draft={(label) => ({ label, schedule: { detailLevel, snapshot: creator.snapshot(detailLevel) } })}
      footer={note}
    >
      <label className="flex flex-col" style={{ gap: 4, fontSize: 12 }}>
        Detail level
        <Select value={detailLevel} onValueChange={(next) => setDetailLevel(next as DetailLevel)}>
          <SelectTrigger aria-label="Detail level" style={{ height: 30 }}>
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {DETAIL_LEVELS.map(([level, text]) => (
              <SelectItem key={level} value={level}>
                {text}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
      </label>
    </LinkFormFrame>
  );
}

function CallsheetLinkForm(props: FormProps) {
  const [callsheetId, setCallsheetId] = useState("");
  return (
    <LinkFormFrame {...props} ready={callsheetId !== ""} draft={(label) => ({ label, callsheetId })}>
      <CallsheetPicker
        projectId={props.projectId}
        chosen={callsheetId}
        onChosen={setCallsheetId}
        emptyText="Create a callsheet first to share it."
      />
    </LinkFormFrame>
  );
}

export function ShareLinkForm(props: FormProps) {
  if (props.type === "schedule") return <ScheduleLinkForm {...props} />;
  if (props.type === "callsheet") return <CallsheetLinkForm {...props} />;
  return <LinkFormFrame {...props} ready draft={(label) => ({ label })} />;
}
