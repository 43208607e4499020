// The shot board: a column of shot cards per shoot day in date order, then the unscheduled shots.
import type { MouseEvent } from "react";

import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";

import { UNSCHEDULED_COLUMN } from "../model/dayAssignments";
import { ShotBoardColumn, type BoardColumnDay } from "./ShotBoardColumn";

export interface ShotBoardProps {
  days: readonly (BoardColumnDay & { shots: readonly Shot[] })[];
  unscheduledShots: readonly Shot[];
  scenesById: ReadonlyMap<string, Scene>;
  selection: ReadonlySet<string>;
  canEdit: boolean;
  dragging: boolean;
  onShotClick(shotId: string, event: MouseEvent): void;
  onDeleteDay(dayId: string): void;
}

export function ShotBoard(props: ShotBoardProps) {
  const { days, unscheduledShots } = props;
  if (days.length === 0 && unscheduledShots.length === 0) {
    return (
      <div className="flex h-full items-center justify-center p-8">
        <div className="rounded-lg border border-dashed border-border px-8 py-10 text-center">
          <p className="font-medium">No shoot days yet</p>
          <p className="text-sm text-muted-foreground">Add the first shoot day from the toolbar to start building your stripboard.</p>
        </div>
      </div>
    );
  }
  const shared = {
    scenesById: props.scenesById,
    selection: props.selection,
    canEdit: props.canEdit,
    dragging: props.dragging,
    onShotClick: props.onShotClick,
  };
  return (
    <div className="flex h-full gap-3 overflow-x-auto p-4" data-testid="shot-board">
      {days.map((day) => (
        <ShotBoardColumn key={day.id} column={day.id} day={day} shots={day.shots} onDeleteDay={props.onDeleteDay} {...shared} />
      ))}
      <ShotBoardColumn column={UNSCHEDULED_COLUMN} day={null} shots={unscheduledShots} {...shared} />
    </div>
  );
}
