// The analytics insights' answers and the funnels drawn from them.
import { MIN_PEOPLE_FOR_RATE } from "./insights";

export interface FunnelStep {
  key: string;
  label: string;
  people: number;
  pct_of_first?: number | null;
}

export interface FunnelAnswer {
  steps: FunnelStep[];
  drops?: { lost: number; pct: number | null; biggest: boolean }[];
  overall_pct?: number | null;
}

export interface ConversionAnswer {
  visitors: number;
  signups: number;
  rate: number | null;
}

export interface RetentionCohort {
  week: string;
  size: number;
  reliable: boolean;
  cells: { offset: number; people: number; pct: number }[];
}

export interface SourcesAnswer {
  sources: { source: string; visitors: number; signups: number; rate: number | null }[];
  total_visitors: number;
}

export interface CountriesAnswer {
  countries: { country: string; visitors: number; other?: boolean }[];
  distinct_countries: number;
  summed_visitors: number;
  collapsed_countries: number;
}

export interface VisitorsByHostAnswer {
  points: { day: string; marketing_visitors: number; app_visitors: number }[];
  marketing_days: number;
  app_days: number;
  marketing_pageviews: number;
  app_pageviews: number;
  marketing_host?: string | null;
  app_host?: string | null;
}

export interface DrawnStep {
  key: string;
  label: string;
  people: number;
  provenance?: string;
}

export interface DrawnPair {
  lost: number;
  /** Share of the earlier step lost; none when too few to rate or the earlier step is empty. */
  pct: number | null;
  inverted: boolean;
  biggest: boolean;
}

export interface DrawnFunnel {
  steps: DrawnStep[];
  pairs: DrawnPair[];
  entered: number;
  tooFewToRate: boolean;
  nonMonotonic: boolean;
}

/** The drops between consecutive steps; the first pair with the largest loss is the biggest. */
export function drawFunnel(steps: DrawnStep[]): DrawnFunnel {
  const entered = steps[0]?.people ?? 0;
  const tooFewToRate = entered > 0 && entered < MIN_PEOPLE_FOR_RATE;
  const pairs: DrawnPair[] = [];
  for (let i = 1; i < steps.length; i += 1) {
    const earlier = steps[i - 1]?.people ?? 0;
    const later = steps[i]?.people ?? 0;
    const inverted = later > earlier;
    const lost = inverted ? 0 : earlier - later;
    pairs.push({ lost, pct: tooFewToRate || earlier === 0 ? null : lost / earlier, inverted, biggest: false });
  }
  const largest = pairs.reduce((max, pair) => Math.max(max, pair.lost), 0);
  const biggest = largest > 0 ? pairs.findIndex((pair) => pair.lost === largest) : -1;
  if (biggest >= 0) pairs[biggest] = { ...pairs[biggest]!, biggest: true };
  return { steps, pairs, entered, tooFewToRate, nonMonotonic: pairs.some((pair) => pair.inverted) };
}

const peopleAt = (funnel: FunnelAnswer, index: number) => funnel.steps[index]?.people ?? 0;

/** The five-step funnel from the first visit to the first output, or none without all three answers. */
export function stitchVisitFunnel(
  conversion: ConversionAnswer | undefined,
  firstProject: FunnelAnswer | undefined,
  coreAction: FunnelAnswer | undefined,
  hosts: { landing: string; app: string },
): DrawnFunnel | null {
  if (!conversion || !firstProject || !coreAction) return null;
  const visits = `from acquisition_conversion: unique people with any non-bot event on ${hosts.landing} or ${hosts.app}`;
  const chain =
    "from funnel_first_project: an ordered sign_up to onboarding_completed to first_project_created chain, not scoped to a host";
  const core =
    "from funnel_core_action: an ordered first_project_created to project_opened to export_completed or share_link_created chain, not scoped to a host";
  return drawFunnel([
    { key: "visited", label: "Visited", people: conversion.visitors ?? 0, provenance: visits },
    { key: "signed_up", label: "Signed up", people: conversion.signups ?? 0, provenance: visits },
    { key: "onboarded", label: "Finished onboarding", people: peopleAt(firstProject, 1), provenance: chain },
    { key: "first_project", label: "Created first project", people: peopleAt(firstProject, 2), provenance: chain },
    { key: "produced_output", label: "Exported or shared", people: peopleAt(coreAction, 2), provenance: core },
  ]);
}

/** The Signups tile's line. */
export function signupsSub(conversion: ConversionAnswer | undefined): string | undefined {
  if (!conversion) return undefined;
  if (typeof conversion.rate === "number") return `${Math.round(conversion.rate * 100)}% of visitors`;
  if (conversion.visitors > 0) return `of ${conversion.visitors} visitors, too few to rate`;
  return "no visitors to convert yet";
}

/** The Activated tile's line, once both figures are known. */
export function activatedSub(activated: number | undefined, signups: number | undefined): string | undefined {
  if (activated === undefined || signups === undefined) return undefined;
  if (signups >= MIN_PEOPLE_FOR_RATE) return `${Math.round((activated / Math.max(signups, 1)) * 100)}% of signups`;
  if (activated === 0) return "no first projects recorded in this window";
  return `of ${signups} signups, too few to rate`;
}
