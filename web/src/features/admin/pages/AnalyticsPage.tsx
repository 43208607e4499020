// The console's analytics: where people come from, where they fall out on the way to their first
// output, and whether weekly cohorts come back. Every card keeps its own state.
import ArrowRight from "lucide-react/icons/arrow-right";
import Mail from "lucide-react/icons/mail";
import Rocket from "lucide-react/icons/rocket";
import UserPlus from "lucide-react/icons/user-plus";
import Users from "lucide-react/icons/users";
import type { ReactNode } from "react";
import { useState } from "react";
import { useNavigate } from "react-router-dom";

import { CountriesCard, SourcesCard } from "../components/AcquisitionCards";
import { AdminCard } from "../components/AdminCard";
import { AdminPage } from "../components/AdminPage";
import { CardHeading } from "../components/CardHeading";
import { CutoverNote } from "../components/CutoverNote";
import { PopulationNote, PopulationSwitch, RangeSwitch, type RangeDays } from "../components/RangeSwitches";
import { RetentionCard } from "../components/RetentionCard";
import { StatCard } from "../components/StatCard";
import { StepFunnelCard } from "../components/StepFunnelCard";
import { VisitFunnelCard } from "../components/VisitFunnelCard";
import { VisitorsByHostCard } from "../components/VisitorsByHostCard";
import { useAnalyticsInsights } from "../data/useAnalyticsInsights";
import { useOverviewStats } from "../data/useOverviewStats";
import { adminPath } from "../model/adminTabs";
import { activatedSub, signupsSub } from "../model/analytics";
import { formatCount } from "../model/figures";
import { TAXONOMY_CUTOVER } from "../model/insights";
import { lastDaysText } from "../model/overview";
import { updatedText } from "../model/updatedText";

function Section({ label, hint, cutover, children }: { label: string; hint: string; cutover?: boolean; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-3">
      <div className="flex flex-wrap items-end justify-between gap-2">
        <div>
          <p className="text-overline font-medium uppercase" style={{ color: "var(--text-sec)" }}>
            {label}
          </p>
          <p className="text-xs" style={{ color: "var(--text-ter)" }}>
            {hint}
          </p>
        </div>
        {cutover && <CutoverNote cutover={TAXONOMY_CUTOVER} now={new Date()} />}
      </div>
      {children}
    </section>
  );
}

export function AnalyticsPage() {
  const [days, setDays] = useState<RangeDays>(30);
  const [includeTest, setIncludeTest] = useState(false);
  const insights = useAnalyticsInsights(days, includeTest);
  const overview = useOverviewStats(days, includeTest);
  const navigate = useNavigate();
  const { conversion, funnels, visitors, retention } = insights;
  const [onboarding, firstProject, coreAction] = funnels;

  const envelopes = [retention, ...funnels.map((funnel) => funnel.query), visitors, conversion, insights.sources, insights.countries].map(
    (query) => query.data,
  );
  const footer =
    visitors.isFetching || conversion.isFetching || overview.isFetching
      ? "Refreshing…"
      : envelopes.some((envelope) => envelope?.stale)
        ? "Some panels are showing the last answer the server held, not a fresh one."
        : envelopes.some((envelope) => envelope?.cached)
          ? "Some panels were answered from the server's cache, at most ten minutes old."
          : updatedText(false, overview.data?.period.end);

  const converted = conversion.data?.data;
  const activated = firstProject?.query.data?.data?.steps[2]?.people;
  return (
    <AdminPage
      title="Analytics"
      description={
        <>
          Where people come from and where they fall out · {lastDaysText(days)} · <PopulationNote includeTest={includeTest} />
        </>
      }
      actions={
        <>
          <PopulationSwitch includeTest={includeTest} onChange={setIncludeTest} />
          <RangeSwitch days={days} onChange={setDays} />
        </>
      }
      footer={footer}
    >
      <div className="grid grid-cols-2 gap-4 lg:grid-cols-4">
        <StatCard
          label="Visitors"
          value={converted ? formatCount(converted.visitors) : null}
          sub={`unique people, ${days}d`}
          icon={<Users size={16} />}
          loading={conversion.isPending && !conversion.isError}
        />
        <StatCard
          label="Signups"
          value={converted ? formatCount(converted.signups) : null}
          sub={signupsSub(converted)}
          icon={<UserPlus size={16} />}
          accent="success"
          loading={conversion.isPending && !conversion.isError}
        />
        <StatCard
          label="Activated"
          value={activated !== undefined ? formatCount(activated) : null}
          sub={activatedSub(activated, converted?.signups)}
          icon={<Rocket size={16} />}
          accent="info"
          loading={Boolean(firstProject?.query.isPending && !firstProject.query.isError)}
        />
      </div>
      <Section label="Where they fall out" hint="One funnel, five steps, from the first visit to the first thing they made" cutover>
        {firstProject && coreAction && (
          <VisitFunnelCard conversion={conversion} firstProject={firstProject.query} coreAction={coreAction.query} />
        )}
      </Section>
      <Section label="Where they came from" hint="First-touch source, location, and which of the two sites they landed on">
        <div className="grid grid-cols-1 gap-4 lg:grid-cols-3">
          <SourcesCard query={insights.sources} />
          <CountriesCard query={insights.countries} />
          <VisitorsByHostCard query={visitors} includeTest={includeTest} />
        </div>
      </Section>
      <div className="grid grid-cols-1 gap-4 lg:grid-cols-3">
        <button type="button" className="group text-left" onClick={() => navigate(adminPath("overview"))}>
          <AdminCard className="flex h-full flex-col gap-2">
            <CardHeading icon={<Mail size={14} />}>Email pulse and newest signups</CardHeading>
            <p className="text-sm" style={{ color: "var(--text-sec)" }}>
              Both live on Overview, where they read the database rather than the event stream.
            </p>
            <span className="flex items-center gap-1 text-sm" style={{ color: "var(--text-link)" }}>
              Open Overview <ArrowRight size={14} className="transition-transform group-hover:translate-x-0.5" aria-hidden />
            </span>
          </AdminCard>
        </button>
      </div>
      <Section
        label="Step funnels and retention"
        hint="The three named funnels behind the object above, and whether cohorts come back"
        cutover
      >
        <RetentionCard query={retention} />
        <div className="grid grid-cols-1 gap-4 lg:grid-cols-3">
          {[onboarding, firstProject, coreAction].map(
            (funnel) => funnel && <StepFunnelCard key={funnel.name} title={funnel.title} query={funnel.query} />,
          )}
        </div>
      </Section>
    </AdminPage>
  );
}
