// The console's landing page: account totals, sign-ups over the range, the newest accounts and
// the e-mail pulse.
import Activity from "lucide-react/icons/activity";
import Sparkles from "lucide-react/icons/sparkles";
import Users from "lucide-react/icons/users";
import { useState } from "react";

import { AdminErrorPanel } from "../components/AdminErrorPanel";
import { AdminPage } from "../components/AdminPage";
import { EmailPulseCard } from "../components/EmailPulseCard";
import { NewestSignupsCard } from "../components/NewestSignupsCard";
import { PopulationNote, PopulationSwitch, RangeSwitch, type RangeDays } from "../components/RangeSwitches";
import { SignupsChartCard } from "../components/SignupsChartCard";
import { StatCard } from "../components/StatCard";
import { useOverviewStats } from "../data/useOverviewStats";
import { formatCount } from "../model/figures";
import { activeShare, compareHalves, lastDaysText } from "../model/overview";
import { updatedText } from "../model/updatedText";

export function OverviewPage() {
  const [days, setDays] = useState<RangeDays>(30);
  const [includeTest, setIncludeTest] = useState(false);
  const query = useOverviewStats(days, includeTest);

  if (query.isError) {
    return (
      <AdminPage title="Overview">
        <AdminErrorPanel error={query.error} onRetry={() => void query.refetch()} isRetrying={query.isFetching} />
      </AdminPage>
    );
  }

  const stats = query.data;
  const loading = query.isPending;
  const series = stats?.signup_series ?? [];
  const users = stats?.totals.users ?? 0;
  const active = stats?.totals.active_7d ?? 0;
  return (
    <AdminPage
      title="Overview"
      description={
        <>
          How Reelmark is doing right now · {lastDaysText(days)} · <PopulationNote includeTest={includeTest} />
        </>
      }
      actions={
        <>
          <PopulationSwitch includeTest={includeTest} onChange={setIncludeTest} />
          <RangeSwitch days={days} onChange={setDays} />
        </>
      }
      footer={updatedText(query.isFetching, stats?.period.end)}
    >
      <div className="grid grid-cols-2 gap-4 lg:grid-cols-4">
        <StatCard label="Total users" value={formatCount(users)} icon={<Users size={16} />} accent="accent" loading={loading} />
        <StatCard
          label={`New (${days}d)`}
          value={formatCount(stats?.totals.new)}
          deltaPct={compareHalves(series).pct}
          icon={<Sparkles size={16} />}
          accent="info"
          loading={loading}
        />
        <StatCard
          label="Active last 7d"
          value={formatCount(active)}
          sub={`${activeShare(active, users)}% of base`}
          icon={<Activity size={16} />}
          accent="warning"
          loading={loading}
        />
      </div>
      <SignupsChartCard series={series} total={stats?.totals.new ?? 0} loading={loading} />
      <div className="grid grid-cols-1 gap-4 lg:grid-cols-3">
        <NewestSignupsCard rows={stats?.recent_signups} loading={loading} />
        <EmailPulseCard pulse={stats?.email_pulse_7d} loading={loading} />
      </div>
    </AdminPage>
  );
}
