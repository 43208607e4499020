// The day's key times as label and clock rows: the same times the day editor shows, because both
// read the day's resolved timeline.
import { useTimeFormatter } from "@/lib/time/TimeFormatScope";
import { HEADER_KEY_TIME_LABELS, type HeaderKeyTimes } from "../model/keyTimes";

export function KeyTimesHeader({ times }: { times: HeaderKeyTimes }) {
  const formatTime = useTimeFormatter();
  return (
    <dl className="grid grid-cols-[auto_auto] gap-x-6 gap-y-1 text-sm" data-testid="callsheet-key-times">
      {HEADER_KEY_TIME_LABELS.map(([key, label]) => (
        <div key={key} className="contents">
          <dt className="text-muted-foreground">{label}</dt>
          <dd className="text-right font-medium tabular-nums" data-key-time={key}>
            {times[key] ? formatTime(times[key]) : "—"}
          </dd>
        </div>
      ))}
    </dl>
  );
}
