// One shot as a card: its storyboard, ID, type and status, the camera facts and the description,
// each editable in place for editors; the menu uploads, draws, replaces or removes the picture and
// deletes the shot.
import { memo } from "react";

import { Icon } from "@/components/icons/Icon";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";
import { cn } from "@/lib/util/cn";
import type { Shot } from "../../data/shotlistRows";
import { formatDuration } from "../../model/durationUtils";
import { SHOT_OPTION_LISTS } from "../../model/shotOptionLists";
import { nextShotStatus, normaliseShotStatus } from "../../model/shotStatus";
import { InlineTextEdit } from "../editors/InlineTextEdit";
import { ValueSelect } from "../editors/ValueSelect";
import { InlineTextCell } from "../table/InlineTextCell";
import type { RowServices } from "../table/rowServices";
import { StoryboardThumb, useStoryboardPicker } from "./StoryboardThumb";

const STATUS_STEPS = {
  none: { label: "None", className: "bg-muted text-muted-foreground" },
  "in-progress": { label: "In progress", className: "bg-amber-500/15 text-amber-700 dark:text-amber-300" },
  completed: { label: "Completed", className: "bg-emerald-500/15 text-emerald-700 dark:text-emerald-300" },
} as const;

const META_FIELDS = [
  { field: "camera", icon: "camera" },
  { field: "lens", icon: "aperture" },
  { field: "movement", icon: "move" },
  { field: "angle", icon: "triangle" },
] as const;

export interface ShotCardProps {
  shot: Shot;
  scenePill: string | null;
  services: RowServices;
  dragHandle?: React.ReactNode;
}

export const ShotCard = memo(function ShotCard({ shot, scenePill, services, dragHandle }: ShotCardProps) {
  const { canEdit } = services;
  const label = shot.shot_number ? `Shot ${shot.shot_number}` : "Shot";
  const save = (updates: Partial<Shot>) => services.updateShot(shot.id, updates);
  const status = STATUS_STEPS[normaliseShotStatus(shot.status)];
  const { picker, pick, uploading } = useStoryboardPicker(label, canEdit, (file) => services.uploadStoryboard(shot, file));
  const extras = [
    shot.sound ? "Sound" : null,
    shot.vfx ? "VFX" : null,
    shot.duration ? `Est: ${formatDuration(shot.duration)}` : null,
  ].filter((chip): chip is string => chip !== null);
  return (
    <article
      data-shot-id={shot.id}
      aria-label={label}
      className="group/card relative flex flex-col rounded-xl border border-border bg-card shadow-sm"
    >
      {/* The scene's pill sits on the picture's lower corner, whatever the card's height. */}
      <div className="relative">
        <StoryboardThumb
          path={shot.storyboard_url}
          label={label}
          canEdit={canEdit}
          uploading={uploading}
          onPick={pick}
          onDraw={() => services.drawStoryboard(shot)}
        />
        {scenePill ? (
          <span className="pointer-events-none absolute bottom-2 left-2 rounded-full bg-black/60 px-2 py-0.5 text-[11px] text-white">
            {scenePill}
          </span>
        ) : null}
      </div>
      {picker}
      <div className="flex items-center gap-2 px-3 pt-2">
        {dragHandle}
        <span className="min-w-12 flex-1 font-semibold tabular-nums">
          {canEdit ? (
            <InlineTextCell
              value={shot.shot_number ?? ""}
              label="Shot ID"
              placeholder="ID"
              onSave={(text) => save({ shot_number: text })}
            />
          ) : (
            (shot.shot_number ?? "—")
          )}
        </span>
        <button
          type="button"
          disabled={!canEdit}
          aria-label={`Status: ${status.label}`}
          onClick={() => save({ status: nextShotStatus(shot.status) })}
          className={cn("h-7 shrink-0 whitespace-nowrap rounded-full px-3 text-xs font-medium", status.className)}
        >
          {status.label}
        </button>
        {canEdit ? (
          <DropdownMenu>
            <DropdownMenuTrigger asChild>
              <button type="button" aria-label="Shot actions" className="rounded-md p-1 text-muted-foreground hover:bg-muted">
                <Icon name="more-horizontal" size="md" />
              </button>
            </DropdownMenuTrigger>
            <DropdownMenuContent align="end">
              {shot.storyboard_url ? (
                <>
                  <DropdownMenuItem onSelect={pick}>Replace image</DropdownMenuItem>
                  <DropdownMenuItem onSelect={() => services.drawStoryboard(shot)}>Redraw storyboard</DropdownMenuItem>
                  <DropdownMenuItem onSelect={() => services.removeStoryboard(shot)}>Remove storyboard</DropdownMenuItem>
                </>
              ) : (
                <>
                  <DropdownMenuItem onSelect={pick}>Upload image</DropdownMenuItem>
                  <DropdownMenuItem onSelect={() => services.drawStoryboard(shot)}>Draw storyboard</DropdownMenuItem>
                </>
              )}
              <DropdownMenuSeparator />
              <DropdownMenuItem className="text-destructive" onSelect={() => services.deleteShotNow(shot)}>
                Delete Shot
              </DropdownMenuItem>
            </DropdownMenuContent>
          </DropdownMenu>
        ) : null}
      </div>
      {/* The type has a line of its own: beside the ID and the status it would be cut to a letter
          on a card four to a row. A button keeps its own letter case, so the editor's trigger is
          set in capitals too. */}
      <div className="min-w-0 px-3 text-xs uppercase text-muted-foreground [&_button]:uppercase">
        <ValueSelect
          value={shot.type ?? ""}
          options={SHOT_OPTION_LISTS.type}
          label="Type"
          placeholder="Type"
          disabled={!canEdit}
          onSelect={(value) => save({ type: value })}
        />
      </div>
      <div className="grid grid-cols-2 gap-x-2 px-3 py-1 text-xs">
        {META_FIELDS.map(({ field, icon }) => (
          <span key={field} className="flex min-w-0 items-center gap-1 text-muted-foreground">
            <Icon name={icon} size="sm" />
            <ValueSelect
              value={shot[field] ?? ""}
              options={SHOT_OPTION_LISTS[field]}
              label={field.charAt(0).toUpperCase() + field.slice(1)}
              placeholder="—"
              disabled={!canEdit}
              onSelect={(value) => save({ [field]: value })}
            />
          </span>
        ))}
      </div>
      <div className="mx-3 mb-3 border-l-2 border-border pl-2 text-sm">
        <InlineTextEdit
          value={shot.description ?? ""}
          label="Description"
          placeholder="Add description..."
          emptyText={canEdit ? "Add description..." : ""}
          disabled={!canEdit}
          onSave={(text) => save({ description: text })}
        />
      </div>
      {shot.notes || extras.length > 0 || shot.cast_members ? (
        <div className="flex flex-wrap gap-1 border-t border-border px-3 py-2 text-xs text-muted-foreground">
          {shot.notes ? <p className="w-full whitespace-pre-wrap">{shot.notes}</p> : null}
          {extras.map((chip) => (
            <span key={chip} className="rounded-full bg-muted px-2 py-0.5">
              {chip}
            </span>
          ))}
          {shot.cast_members ? <span>Cast: {shot.cast_members}</span> : null}
        </div>
      ) : null}
    </article>
  );
});
