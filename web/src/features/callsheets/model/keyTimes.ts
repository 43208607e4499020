// The key times of a call sheet's masthead, from the same day timeline the schedule shows.
import { cutClockTime, earliestClock } from "./clockTimes";
import type { CallsheetDayRoster, CallsheetDayTimeline } from "./liveData";

export interface HeaderKeyTimes {
  crewCall: string | null;
  talentCall: string | null;
  shootingCall: string | null;
  lunch: string | null;
  estWrap: string | null;
}

export const HEADER_KEY_TIME_LABELS: readonly [keyof HeaderKeyTimes, string][] = [
  ["crewCall", "Crew Call"],
  ["talentCall", "Talent Call"],
  ["shootingCall", "Shooting Call"],
  ["lunch", "Lunch"],
  ["estWrap", "Est. Wrap"],
];

type TimelineLike = Pick<CallsheetDayTimeline, "wrapTime"> & {
  entries: readonly ({ kind: "strip"; startTime: string } | { kind: "event"; startTime: string; event: { kind: string } })[];
};

const earliestTalentCall = (roster: Pick<CallsheetDayRoster, "cast"> | null) =>
  earliestClock((roster?.cast ?? []).filter((entry) => !entry.removed).map((entry) => cutClockTime(entry.callTime)));

export function deriveHeaderKeyTimes(
  timeline: TimelineLike | null,
  roster: Pick<CallsheetDayRoster, "cast"> | null,
  generalCallTime: string | null | undefined,
): HeaderKeyTimes {
  const crewCall = cutClockTime(generalCallTime);
  const talentCall = earliestTalentCall(roster);
  if (!timeline) return { crewCall, talentCall, shootingCall: null, lunch: null, estWrap: null };
  const firstStrip = timeline.entries.find((entry) => entry.kind === "strip");
  const lunch = timeline.entries.find((entry) => entry.kind === "event" && entry.event.kind === "lunch");
  return {
    crewCall,
    talentCall,
    shootingCall: cutClockTime(firstStrip?.startTime),
    lunch: cutClockTime(lunch?.startTime),
    estWrap: cutClockTime(timeline.wrapTime),
  };
}
