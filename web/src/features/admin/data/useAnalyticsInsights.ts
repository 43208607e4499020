// The Analytics page's eight insights, asked in parallel for one range and population.
import type {
  ConversionAnswer,
  CountriesAnswer,
  FunnelAnswer,
  RetentionCohort,
  SourcesAnswer,
  VisitorsByHostAnswer,
} from "../model/analytics";
import { useInsight } from "./useInsight";

export const STEP_FUNNELS = [
  { name: "funnel_onboarding", title: "Onboarding" },
  { name: "funnel_first_project", title: "First project" },
  { name: "funnel_core_action", title: "Core action" },
] as const;

export function useAnalyticsInsights(days: number, includeTest: boolean) {
  const retention = useInsight<{ cohorts: RetentionCohort[] }>("signup_retention", days, includeTest);
  const onboarding = useInsight<FunnelAnswer>("funnel_onboarding", days, includeTest);
  const firstProject = useInsight<FunnelAnswer>("funnel_first_project", days, includeTest);
  const coreAction = useInsight<FunnelAnswer>("funnel_core_action", days, includeTest);
  const visitors = useInsight<VisitorsByHostAnswer>("acquisition_visitors_by_host", days, includeTest);
  const conversion = useInsight<ConversionAnswer>("acquisition_conversion", days, includeTest);
  const sources = useInsight<SourcesAnswer>("acquisition_sources", days, includeTest);
  const countries = useInsight<CountriesAnswer>("acquisition_countries", days, includeTest);
  const funnels = [onboarding, firstProject, coreAction].map((query, index) => ({ ...STEP_FUNNELS[index]!, query }));
  return { retention, funnels, visitors, conversion, sources, countries };
}
