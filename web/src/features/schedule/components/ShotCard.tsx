// A shot on the shot board: scene colour, scene chip, number, type, heading and length. The board
// makes it sortable; the drag overlay draws the same card on its own.
import type { CSSProperties, HTMLAttributes, MouseEvent, Ref } from "react";

import { Icon } from "@/components/icons/Icon";
import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";
import { cn } from "@/lib/util/cn";

import { durationTextMinutes, formatMinutes, sceneColorClass } from "../model/scheduleColors";
import { shotCardNumber, shotSceneHeading, shotTypeAbbreviation } from "../model/shotBoard";

export interface ShotCardProps {
  shot: Shot;
  scene: Scene | undefined;
  place: number | null;
  selected?: boolean;
  dragging?: boolean;
  onClick?(event: MouseEvent): void;
  handle?: HTMLAttributes<HTMLButtonElement> | null;
  cardRef?: Ref<HTMLDivElement>;
  style?: CSSProperties;
  className?: string;
}

export function ShotCard({ shot, scene, place, selected, dragging, onClick, handle, cardRef, style, className }: ShotCardProps) {
  const number = shotCardNumber(shot, place);
  const minutes = durationTextMinutes(shot.duration);
  return (
    <div
      ref={cardRef}
      style={style}
      data-testid="shot-card"
      data-selected={selected ? "true" : undefined}
      data-shot-id={shot.id}
      onClick={onClick}
      className={cn(
        "group flex overflow-hidden rounded-md border border-border bg-[var(--bg-elevated)] text-left text-sm",
        selected && "border-[var(--accent)] bg-[color-mix(in_srgb,var(--accent)_10%,var(--bg-elevated))]",
        dragging && "opacity-40",
        className,
      )}
    >
      <span aria-hidden className={cn("w-[3px] shrink-0", sceneColorClass(shot.shotlist_scene_id))} />
      <div className="min-w-0 flex-1 space-y-1 px-2.5 py-2">
        <div className="flex items-center gap-2">
          <span className="max-w-[50%] truncate rounded bg-muted px-1.5 text-[11px] text-muted-foreground">{scene?.name || "Scene"}</span>
          <span className="font-semibold tabular-nums">{number}</span>
          <span className="text-xs text-muted-foreground">{shotTypeAbbreviation(shot.type)}</span>
          <span className="ml-auto text-xs tabular-nums text-muted-foreground">{formatMinutes(minutes)}</span>
        </div>
        <p className="truncate text-xs text-muted-foreground">{shotSceneHeading(scene)}</p>
      </div>
      {handle && (
        <button
          type="button"
          aria-label="Drag shot"
          className="mr-1 cursor-grab self-center rounded p-0.5 text-muted-foreground opacity-0 hover:bg-muted group-hover:opacity-100 focus-visible:opacity-100"
          onClick={(event) => event.stopPropagation()}
          {...handle}
        >
          <Icon name="grip-vertical" size="sm" />
        </button>
      )}
    </div>
  );
}
