// A plain reading of a call sheet's live data: title, day, general call, key times and the running
// order. The editor shows it while the block document is not part of the page.
import { formatScheduleDuration } from "@/features/schedule/model/scheduleTiming";
import { useTimeFormat, useTimeFormatter } from "@/lib/time/TimeFormatScope";
import { breakKindLabel } from "../model/breakKinds";
import { useCallsheetScheduleCanonicalEnabled } from "../model/canonicalSchedule";
import { deriveHeaderKeyTimes } from "../model/keyTimes";
import type { CallsheetLiveData } from "../model/liveData";
import { estimatedWrapText, rowDuration, scheduleDayLabel, scheduleModel } from "../model/scheduleRows";
import { KeyTimesHeader } from "./KeyTimesHeader";

export function CallsheetSheetPreview({ data }: { data: CallsheetLiveData }) {
  const timeFormat = useTimeFormat();
  const formatTime = useTimeFormatter();
  const canonical = useCallsheetScheduleCanonicalEnabled();
  const { rows } = scheduleModel(data, { timeFormat, canonical });
  const times = deriveHeaderKeyTimes(data.currentDayTimeline, data.currentDayRoster, data.callsheet.general_call_time ?? "");
  return (
    <article
      className="mx-auto flex w-full max-w-[850px] flex-col gap-6 rounded-lg bg-white p-10 text-[#1a1a1a] shadow"
      data-testid="callsheet-sheet"
    >
      <header className="grid grid-cols-[1fr_1.2fr_1fr] gap-6">
        <div className="text-sm">
          <p className="text-xs font-bold uppercase">{scheduleDayLabel(data.callsheet)}</p>
          {data.callsheet.date && <p className="font-bold">{data.callsheet.date}</p>}
        </div>
        <div className="text-center">
          <h1 className="text-2xl font-bold">{data.callsheet.title || "Untitled"}</h1>
          <p className="text-xs uppercase text-muted-foreground">General Call Time</p>
          <p className="text-3xl font-extrabold tabular-nums">{formatTime(data.callsheet.general_call_time) || "—"}</p>
        </div>
        <KeyTimesHeader times={times} />
      </header>
      <section>
        <h2 className="border-b border-[#1a1a1a] pb-1 text-base font-bold">Schedule</h2>
        {rows.length === 0 ? (
          <p className="py-2 text-sm italic text-muted-foreground">No schedule yet.</p>
        ) : (
          <table className="w-full text-sm">
            <tbody>
              {rows.map((row) => (
                <tr key={row.id} className={breakKindLabel(row.type) ? "bg-[#f7f7f5] italic text-muted-foreground" : ""}>
                  <td className="w-20 py-1 tabular-nums">{row._startTime}</td>
                  <td className="py-1">{breakKindLabel(row.type) ?? row.label}</td>
                  <td className="w-16 py-1 text-right">{formatScheduleDuration(rowDuration(row))}</td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
        {rows.length > 0 && <p className="pt-2 text-right text-xs font-semibold">{`Est. wrap ${estimatedWrapText(rows, timeFormat)}`}</p>}
      </section>
    </article>
  );
}
