// The face of a shot card that shows a shot or a draft: storyboard, number, type, status, camera
// data, description, duration, cast and notes. While the card is edited, its edit form takes the
// place of everything below the storyboard.
import Clock from "lucide-react/icons/clock";

import type { CSSProperties, ReactNode } from "react";

import { formatDuration } from "@/features/shotlist/model/durationUtils";

import { castChips, shotCardStatus } from "../../model/shotCard";
import type { CardShot } from "../../data/shotCardRows";
import { stopCanvasEvents } from "../cardEvents";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { CardStatusRing, StatusPill } from "./CardStatus";
import { StoryboardArea, type StoryboardAreaProps } from "./StoryboardArea";
import { TimeOfDayBadge } from "./TimeOfDayBadge";

export interface ShotCardViewProps {
  shot: CardShot;
  sceneLabel: string | null;
  timeOfDay: string | null;
  statusBusy: boolean;
  isReadonly: boolean;
  onCycle: () => void;
  onLinkDraft?: () => void;
  storyboard: Pick<StoryboardAreaProps, "reference" | "isDropTarget" | "uploading" | "chooseRequest" | "onFile" | "onDraw">;
  /** The edit form, shown under the storyboard while the card is edited. */
  editForm: ReactNode | null;
}

export const SCENE_PILL: CSSProperties = {
  position: "absolute",
  left: 8,
  bottom: 8,
  height: 24,
  lineHeight: "24px",
  padding: "0 10px",
  borderRadius: 999,
  background: "#000000A0",
  fontSize: 11,
};

const dash = (value: string | null | undefined) => (value && value.trim() ? value : "—");

export function ShotCardView({
  shot,
  sceneLabel,
  timeOfDay,
  statusBusy,
  isReadonly,
  onCycle,
  onLinkDraft,
  storyboard,
  editForm,
}: ShotCardViewProps) {
  // The storyboard stays one element across editing, so its file chooser and picture carry over.
  return (
    <>
      <StoryboardArea isReadonly={isReadonly} isEditing={editForm !== null} {...storyboard}>
        {editForm !== null ? null : onLinkDraft ? (
          <button
            type="button"
            title="Link this draft shot to a scene"
            disabled={isReadonly}
            {...stopCanvasEvents}
            onClick={(event) => {
              event.stopPropagation();
              onLinkDraft();
            }}
            style={{ ...SCENE_PILL, border: "none", color: theme.text, cursor: "pointer" }}
          >
            Link to scene
          </button>
        ) : (
          <>
            {sceneLabel ? <span style={SCENE_PILL}>{sceneLabel}</span> : null}
            <TimeOfDayBadge timeOfDay={timeOfDay} />
          </>
        )}
      </StoryboardArea>
      {editForm ?? <ShotCardDetails shot={shot} statusBusy={statusBusy} isReadonly={isReadonly} onCycle={onCycle} />}
    </>
  );
}

export function ShotCardDetails({
  shot,
  statusBusy,
  isReadonly,
  onCycle,
}: Pick<ShotCardViewProps, "shot" | "statusBusy" | "isReadonly" | "onCycle">) {
  const status = shotCardStatus(shot.status);
  const duration = formatDuration(shot.duration ?? "");
  const cast = castChips(shot.cast_members);
  return (
    <div style={{ padding: "10px 14px", display: "flex", flexDirection: "column", gap: 8, minHeight: 0 }}>
      <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
        <strong data-rk-shot-number="" style={{ fontFamily: theme.mono, fontSize: 16 }}>
          {shot.shot_number || "—"}
        </strong>
        <span style={{ flex: 1, textTransform: "uppercase", fontSize: 12, color: shot.type ? theme.textDim : theme.textGhost }}>
          {shot.type || "Type"}
        </span>
        <StatusPill status={status} dim={statusBusy} />
        <CardStatusRing status={status} busy={statusBusy} disabled={isReadonly} onCycle={onCycle} />
      </div>
      <div style={{ display: "grid", gridTemplateColumns: "1fr 1fr", gap: "4px 10px", fontSize: 12, color: theme.textDim }}>
        <span>{dash(shot.camera)}</span>
        <span>{dash(shot.lens)}</span>
        <span>{dash(shot.movement)}</span>
        <span>{dash(shot.angle)}</span>
      </div>
      {shot.description ? (
        <p
          style={{
            margin: 0,
            fontSize: 12.5,
            borderLeft: `2px solid ${theme.divider}`,
            paddingLeft: 8,
            display: "-webkit-box",
            WebkitLineClamp: 3,
            WebkitBoxOrient: "vertical",
            overflow: "hidden",
          }}
        >
          {shot.description}
        </p>
      ) : null}
      {duration ? (
        <span style={{ fontSize: 12, color: theme.textMute, display: "flex", alignItems: "center", gap: 4 }}>
          <Clock size={12} />
          {duration}
        </span>
      ) : null}
      {cast.length > 0 ? (
        <div style={{ display: "flex", flexWrap: "wrap", gap: 4 }}>
          {cast.map((name) => (
            <span key={name} style={{ background: theme.chipBg, borderRadius: 999, padding: "1px 8px", fontSize: 11 }}>
              {name}
            </span>
          ))}
        </div>
      ) : null}
      {shot.notes ? (
        <p
          style={{
            margin: 0,
            fontSize: 12,
            fontStyle: "italic",
            color: theme.textMute,
            display: "-webkit-box",
            WebkitLineClamp: 2,
            WebkitBoxOrient: "vertical",
            overflow: "hidden",
          }}
        >
          {shot.notes}
        </p>
      ) : null}
    </div>
  );
}
