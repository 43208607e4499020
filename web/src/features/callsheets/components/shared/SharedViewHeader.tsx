// The view's masthead: the title and the reader's call time, where to go, the day, the weather and
// the key times. Phones stack them (title and call, then place beside day and weather, then the
// key times); wider screens set place, title and day side by side.
import { Icon } from "@/components/icons/Icon";
import { ShootDayLabel } from "@/features/schedule/components/ShootDayLabel";

import type { KeyTime, SharedPlace, SharedView } from "../../model/sharedView";
import { WeatherSummary } from "./WeatherSummary";

export interface SharedViewHeaderProps {
  title: string;
  callTime: string | null;
  place: SharedPlace;
  view: SharedView;
  keyTimes: readonly KeyTime[];
}

function Place({ place }: { place: SharedPlace }) {
  const first = place.name ?? place.address;
  const second = place.name && place.address && place.address !== place.name ? place.address : null;
  return (
    <div className="flex min-w-0 flex-col gap-1 text-sm [grid-area:place]">
      {first ? <span className="font-semibold text-[var(--text-pri)]">{first}</span> : null}
      {second ? <span className="text-[var(--text-sec)]">{second}</span> : null}
      {place.directions ? (
        <a
          href={place.directions}
          target="_blank"
          rel="noopener noreferrer"
          className="inline-flex items-center gap-1 font-medium text-[var(--accent,var(--color-teal-9))]"
        >
          <Icon name="navigation" size="sm" />
          Get directions
        </a>
      ) : null}
    </div>
  );
}

export function SharedViewHeader({ title, callTime, place, view, keyTimes }: SharedViewHeaderProps) {
  return (
    <header className="rounded-xl border border-[var(--border)] bg-[var(--bg-elevated,var(--bg-body))] p-4 sm:p-6">
      <div className="mx-auto grid max-w-5xl gap-4 [grid-template-areas:'centre_centre''place_day''keys_keys'] [grid-template-columns:minmax(0,1fr)_minmax(0,1fr)] md:[grid-template-areas:'place_centre_day''place_centre_keys'] md:[grid-template-columns:minmax(0,1fr)_auto_minmax(0,1fr)]">
        <div className="flex flex-col items-center gap-1 text-center [grid-area:centre]">
          {title ? <h1 className="text-xl font-semibold text-[var(--text-pri)] md:text-3xl">{title}</h1> : null}
          {callTime ? (
            <>
              <span className="mt-1 text-xs font-medium uppercase tracking-wider text-[var(--text-sec)]">Your Call Time</span>
              <span className="text-4xl font-bold tabular-nums text-[var(--text-pri)] md:text-6xl" data-rk-call-time>
                {callTime}
              </span>
              <span className="hidden text-sm italic text-[var(--text-sec)] md:block">{`General Call Time: ${callTime}`}</span>
            </>
          ) : null}
        </div>
        <Place place={place} />
        <div className="flex flex-col items-end gap-2 text-right [grid-area:day]">
          {view.dayNumber !== null && view.dayNumber > 0 ? (
            <ShootDayLabel variant="callsheetHeader" dayNumber={view.dayNumber} totalDays={view.totalDays ?? undefined} date={view.date} />
          ) : null}
          {view.weather ? <WeatherSummary weather={view.weather} unit={view.temperatureUnit} /> : null}
        </div>
        {keyTimes.length > 0 ? (
          <dl className="flex flex-col gap-1 text-sm [grid-area:keys] md:items-end" aria-label="Key times">
            {keyTimes.map((row, index) => (
              <div key={`${row.label}-${index}`} className="flex w-full justify-between gap-4 md:w-auto md:justify-end">
                <dt className="text-[var(--text-sec)]">{row.label}</dt>
                <dd className="font-semibold tabular-nums text-[var(--text-pri)]">{row.time}</dd>
              </div>
            ))}
          </dl>
        ) : null}
      </div>
    </header>
  );
}
