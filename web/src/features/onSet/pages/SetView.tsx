// The set view: one shoot day on a phone in a hand, walked item by item. The crew starts and
// completes shots and times the day's breaks and moves; every device and the live feed follow.
import { useEffect, useMemo, useState } from "react";
import { useParams } from "react-router-dom";

import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { useShootDays } from "@/features/schedule/data/useShootDays";
import { ProjectTimeFormatScope } from "@/lib/time/TimeFormatScope";
import { DayProgressBar } from "../components/DayProgressBar";
import { LiveFeedControls } from "../components/LiveFeedControls";
import { BlockStatusControl } from "../components/BlockStatusControl";
import { CameraShortcuts } from "../components/CameraShortcuts";
import { SetBlockCard } from "../components/SetBlockCard";
import { SetScheduleList } from "../components/SetScheduleList";
import { SetShotCard } from "../components/SetShotCard";
import { SetViewHeader } from "../components/SetViewHeader";
import { ShotStatusControl } from "../components/ShotStatusControl";
import { useCameraShortcuts } from "../data/useCameraShortcuts";
import { useIsProjectOwner } from "../data/useIsProjectOwner";
import { useLiveFeedDays } from "../data/useLiveFeedDays";
import { useSetViewDay } from "../data/useSetViewDay";
import { useSetViewPreferences } from "../data/useSetViewPreferences";
import { currentItemIndex } from "../model/currentItem";
import { dayProgress } from "../model/dayProgress";
import type { BlockStatus, ShotExecutionStatus } from "../model/onSetIds";
import { shotPlaces, shotsOf } from "../model/setViewItems";
import { useSetViewDayChoice } from "./useSetViewDayChoice";

function EmptyState({ title, text }: { title: string; text: string }) {
  return (
    <div className="flex flex-1 flex-col items-center justify-center gap-2 p-8 text-center">
      <h2 className="text-lg font-semibold text-[var(--text-pri)]">{title}</h2>
      <p className="max-w-sm text-sm text-[var(--text-sec)]">{text}</p>
    </div>
  );
}

function SetViewBody({ projectId }: { projectId: string }) {
  const { shootDays, isLoading: daysLoading } = useShootDays(projectId);
  const { preferences, isSettled, save } = useSetViewPreferences(projectId);
  const { mutate: savePreferences } = save;
  const { dayId, pick } = useSetViewDayChoice(shootDays, !daysLoading && isSettled, preferences?.active_shoot_day_id, savePreferences);
  const { items, isLoading, setShotStatus, changeBlock } = useSetViewDay(projectId, dayId);
  const camera = useCameraShortcuts(projectId, dayId);
  const isOwner = useIsProjectOwner(projectId);
  const liveDayIds = useLiveFeedDays(projectId);

  const computed = currentItemIndex(items, preferences?.current_shot_id);
  const [index, setIndex] = useState(computed);
  useEffect(() => setIndex(computed), [computed]);
  const places = useMemo(() => shotPlaces(items), [items]);
  const progress = useMemo(() => dayProgress(shotsOf(items)), [items]);

  if (daysLoading || !isSettled) return null;
  if (shootDays.length === 0) {
    return (
      <EmptyState
        title="No shoot days"
        text="Add shoot days to your project schedule to start using Set View for on-set execution tracking."
      />
    );
  }

  const shown = index >= 0 && index < items.length ? index : computed;
  const item = shown >= 0 ? items[shown] : undefined;
  const moveTo = (next: number) => {
    const target = items[next];
    if (!target) return;
    setIndex(next);
    if (target.type === "shot") savePreferences({ current_shot_id: target.shot.shot_id });
  };
  const advanceFrom = (from: number) => {
    if (from + 1 < items.length) moveTo(from + 1);
  };
  const changeShot = (shotId: string, next: ShotExecutionStatus) => {
    if (!dayId) return;
    const from = shown;
    setShotStatus.mutate(
      { shotId, shootDayId: dayId, status: next },
      {
        onSuccess: () => {
          if (next === "completed") advanceFrom(from);
        },
      },
    );
  };
  const changeBlockStatus = (next: BlockStatus) => {
    if (item?.type !== "block") return;
    const from = shown;
    changeBlock.mutate(
      { block: item.block, next },
      {
        onSuccess: () => {
          if (next === "completed") advanceFrom(from);
        },
        onError: (error) => console.warn("[SetView] block not changed:", error.message),
      },
    );
  };

  return (
    <>
      <SetViewHeader projectId={projectId} days={shootDays} dayId={dayId} onPickDay={pick} liveDayIds={liveDayIds}>
        {isOwner && dayId ? <LiveFeedControls projectId={projectId} shootDayId={dayId} /> : null}
      </SetViewHeader>
      {isLoading ? null : progress.total === 0 ? (
        <EmptyState
          title="No shots scheduled"
          text="No shots have been assigned to this shoot day yet. Add scenes to this day on the stripboard of the Schedule page."
        />
      ) : (
        <>
          <main className="flex-1 overflow-y-auto px-4 py-4">
            {item?.type === "shot" ? (
              <>
                <SetShotCard shot={item.shot} place={places[shown] ?? 0} />
                <CameraShortcuts
                  pressed={camera.pressed}
                  disabled={!camera.ready}
                  onPress={(shortcut) => void camera.open(shortcut, item.shot)}
                />
              </>
            ) : null}
            {item?.type === "block" ? <SetBlockCard block={item.block} /> : null}
            <SetScheduleList items={items} current={shown} onPick={moveTo} />
          </main>
          <footer className="flex flex-col gap-3 border-t border-[var(--border)] bg-[var(--bg-body)] px-4 py-3">
            <DayProgressBar progress={progress} />
            <div className="flex items-center justify-between">
              <Button variant="ghost" size="sm" aria-label="Previous item" disabled={shown <= 0} onClick={() => moveTo(shown - 1)}>
                <Icon name="chevron-left" />
              </Button>
              <span data-testid="set-view-position" className="text-sm tabular-nums text-[var(--text-sec)]">
                {items.length > 0 ? `${shown + 1} / ${items.length}` : "—"}
              </span>
              <Button
                variant="ghost"
                size="sm"
                aria-label="Next item"
                disabled={shown >= items.length - 1}
                onClick={() => moveTo(shown + 1)}
              >
                <Icon name="chevron-right" />
              </Button>
            </div>
            {item?.type === "shot" ? (
              <ShotStatusControl
                status={item.shot.execution_status}
                busy={setShotStatus.isPending}
                onChange={(next) => changeShot(item.shot.shot_id, next)}
              />
            ) : null}
            {item?.type === "block" ? (
              <BlockStatusControl status={item.block.status} busy={changeBlock.isPending} onChange={changeBlockStatus} />
            ) : null}
          </footer>
        </>
      )}
    </>
  );
}

export default function SetView() {
  const { id: projectId = "" } = useParams();
  return (
    <ProjectTimeFormatScope projectId={projectId}>
      <div className="flex h-full flex-col" data-testid="set-view-page">
        <SetViewBody projectId={projectId} />
      </div>
    </ProjectTimeFormatScope>
  );
}
