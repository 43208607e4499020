// The public page of a schedule link (/share/schedule/:token): the link's frozen days under the
// project's brand, readable without signing in.
import { useQuery } from "@tanstack/react-query";
import { useEffect, type CSSProperties } from "react";
import { useParams } from "react-router-dom";

import { SharedPageFooter } from "@/features/branding/components/SharedPageFooter";
import { SharedPageHeader } from "@/features/branding/components/SharedPageHeader";
import { useWarmTheme } from "@/features/branding/components/useWarmTheme";
import { loadBrandFont } from "@/features/branding/model/brandUtils";
import { ShareSection } from "@/features/collaboration/share/components/ShareSection";
import { ShareVersionBanner } from "@/features/collaboration/share/components/ShareVersionBanner";
import { useShareVersionWatch } from "@/features/collaboration/share/data/useShareVersionWatch";
import { publicClient } from "@/lib/backend/publicClient";

import type { ScheduleExportDay } from "../model/scheduleExport";
import { readSharedSchedule, sharedSubtitle, shownDate, shownDuration, shownPages, shownValue } from "../model/sharedSchedule";

const WIDTH = "max-w-[72rem]";
const COLUMNS = [
  ["Time", "12%"],
  ["SC#", "6%"],
  ["Scene", "26%"],
  ["I/E", "6%"],
  ["D/N", "6%"],
  ["Location", "18%"],
  ["Pages", "8%"],
  ["Shots", "8%"],
  ["Est.", "10%"],
] as const;

type Entry = ScheduleExportDay["entries"][number];

function bandStyle(color: string | undefined): CSSProperties {
  const hex = color && /^#[0-9a-f]{6}$/i.test(color) ? color : "#94a3b8";
  return { background: `${hex}1a`, border: `1px solid ${hex}73`, borderLeft: `3px solid ${hex}` };
}

function EventBand({ entry }: { entry: Extract<Entry, { kind: "event" }> }) {
  return (
    <div className="flex items-center gap-3 rounded px-3 py-1.5 text-xs" style={bandStyle(entry.color)}>
      <span className="min-w-[62px] tabular-nums">{entry.timeLabel || entry.startTime}</span>
      <span className="flex-1 font-semibold uppercase tracking-wider">{entry.label}</span>
      {entry.durationMinutes > 0 ? <span>{shownDuration(entry.durationMinutes)}</span> : null}
    </div>
  );
}

function DayTable({ day, accent }: { day: ScheduleExportDay; accent: string | undefined }) {
  return (
    <div className="overflow-x-auto">
      <table className="w-full min-w-[680px] text-left text-sm">
        <thead>
          <tr className="text-xs text-muted-foreground">
            {COLUMNS.map(([label, width]) => (
              <th key={label} style={{ width }} className="px-2 py-1 font-medium">
                {label}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {day.entries.length === 0 ? (
            <tr>
              <td colSpan={COLUMNS.length} className="px-2 py-3 text-center text-muted-foreground">
                No scenes scheduled
              </td>
            </tr>
          ) : (
            day.entries.map((entry, index) =>
              entry.kind === "event" ? (
                <tr key={index}>
                  <td colSpan={COLUMNS.length} className="px-0 py-1">
                    <EventBand entry={entry} />
                  </td>
                </tr>
              ) : (
                <tr key={index} className="border-t border-border">
                  <td className="px-2 py-1.5 tabular-nums">{`${entry.startTime} - ${entry.endTime}`}</td>
                  <td className="px-2 py-1.5 font-bold" style={{ color: accent }}>
                    {entry.sceneNumberDisplay}
                  </td>
                  <td className="px-2 py-1.5">{shownValue(entry.heading)}</td>
                  <td className="px-2 py-1.5">{shownValue(entry.setting)}</td>
                  <td className="px-2 py-1.5">{shownValue(entry.timeOfDay)}</td>
                  <td className="px-2 py-1.5">{shownValue(entry.location)}</td>
                  <td className="px-2 py-1.5">{shownPages(entry.pageEighths)}</td>
                  <td className="px-2 py-1.5">{entry.shotCount > 0 ? entry.shotCount : "–"}</td>
                  <td className="px-2 py-1.5">{shownDuration(entry.durationMinutes)}</td>
                </tr>
              ),
            )
          )}
        </tbody>
      </table>
    </div>
  );
}

function Unavailable() {
  return (
    <div className="flex min-h-dvh flex-col items-center justify-center gap-2 p-6 text-center">
      <h1 className="text-xl font-semibold">Schedule unavailable</h1>
      <p className="text-sm text-muted-foreground">This link may be inactive or the schedule has not been shared.</p>
    </div>
  );
}

export default function SharedSchedule() {
  const { token } = useParams();
  useWarmTheme();
  const query = useQuery({
    queryKey: ["shared-schedule", token],
    enabled: Boolean(token),
    retry: false,
    queryFn: async () => {
      const { data, error } = await publicClient.rpc("get_shared_schedule", { p_token: token });
      if (error) throw new Error(error.message);
      return readSharedSchedule(data);
    },
  });
  const copy = query.data ?? null;
  const { isNewer } = useShareVersionWatch({ token, client: publicClient, loadedVersion: copy?.shared_at });
  const branding = copy?.snapshot.branding ?? null;
  const fontFamily = branding?.font_family ?? null;
  useEffect(() => loadBrandFont(fontFamily), [fontFamily]);
  if (token && query.isLoading) return <div className="flex min-h-dvh items-center justify-center text-sm">Loading schedule…</div>;
  if (!copy) return <Unavailable />;
  const days = copy.snapshot.days ?? [];
  const accent = branding?.primary_color ?? undefined;
  return (
    <div
      className="min-h-dvh bg-[var(--bg-page)]"
      style={{ fontFamily: fontFamily ? `'${fontFamily}', system-ui, sans-serif` : undefined }}
    >
      {isNewer ? <ShareVersionBanner onRefresh={() => void query.refetch()} /> : null}
      <SharedPageHeader
        title={copy.snapshot.project?.name || copy.project_title || "Untitled Project"}
        documentType="Schedule"
        subtitle={sharedSubtitle(days.length, copy.snapshot.detailLevel)}
        accentColor={accent}
        maxWidth={WIDTH}
      />
      <main className={`mx-auto flex w-full flex-col gap-4 px-6 py-8 ${WIDTH}`}>
        {days.length === 0 ? (
          <p className="text-center text-sm text-muted-foreground">No days shared.</p>
        ) : (
          days.map((day) => (
            <ShareSection
              key={`${day.dayNumber}-${day.date}`}
              header={
                <span className="font-semibold">
                  {days.length > 1 ? `Day ${day.dayNumber} · ` : ""}
                  {shownDate(day.date)}
                  {day.label ? ` · ${day.label}` : ""}
                </span>
              }
              meta={<span className="text-sm text-muted-foreground">{`Wrap ${day.wrapTime} · ${shownDuration(day.totalMinutes)}`}</span>}
            >
              <DayTable day={day} accent={accent} />
            </ShareSection>
          ))
        )}
      </main>
      <SharedPageFooter lastUpdatedIso={copy.shared_at ?? copy.created_at} branding={branding} maxWidth={WIDTH} />
    </div>
  );
}
