// The countdown to the first shooting day, with how ready shots, crew, gear and call sheets are.
import { Icon } from "@/components/icons/Icon";
import { plural } from "@/lib/util/plural";
import { useWidgetSize } from "../../context/widgetContexts";
import { useProductionCountdown, type ProductionCountdown } from "../../data/useProductionCountdown";
import { isInProduction, signalTone } from "../../model/progress";
import { ProgressBar } from "../ProgressBar";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetShell } from "../WidgetShell";

const SIGNAL_COLOUR = { success: "success", warning: "warning", destructive: "destructive-60" } as const;

function CountdownBody({ countdown }: { countdown: ProductionCountdown & { daysUntil: number } }) {
  const size = useWidgetSize();
  const inProduction = isInProduction(countdown.daysUntil);
  const shown = inProduction ? 0 : countdown.daysUntil;
  const { signals, overallReadiness: overall } = countdown;

  if (size === "square") {
    return (
      <div className="flex h-full flex-col justify-center gap-1">
        <Icon name="timer" size="md" className="text-muted-foreground" />
        <span className="text-3xl font-semibold tabular-nums" data-testid="countdown-days">
          {shown}
        </span>
        <span className="text-xs text-muted-foreground">{inProduction ? "In production" : "days until production"}</span>
        {signals.length ? (
          <>
            <span className="mt-1 text-xs">{`${overall}% ready`}</span>
            <ProgressBar percent={overall} className="w-3/4" label="Overall readiness" />
          </>
        ) : null}
      </div>
    );
  }
  if (size === "wide") {
    return (
      <div className="flex h-full items-center gap-6">
        <div className="flex flex-col gap-1">
          <Icon name="timer" size="md" className="text-muted-foreground" />
          <span className="text-3xl font-semibold tabular-nums" data-testid="countdown-days">
            {shown}
          </span>
          <span className="text-xs text-muted-foreground">{inProduction ? "In production" : "days"}</span>
        </div>
        <div className="flex flex-1 flex-col gap-1.5 text-xs">
          <div className="flex justify-between">
            <span>Readiness</span>
            <span className="tabular-nums">{`${overall}%`}</span>
          </div>
          <ProgressBar percent={overall} height={8} label="Overall readiness" />
          {signals.slice(0, 3).map((signal) => (
            <div key={signal.label} className="flex justify-between text-muted-foreground">
              <span>{signal.label}</span>
              <span className="tabular-nums">{`${signal.completed}/${signal.total}`}</span>
            </div>
          ))}
        </div>
      </div>
    );
  }
  return (
    <div className="flex h-full flex-col gap-3 text-xs">
      <div className="flex items-center gap-2">
        <Icon name="timer" size="lg" className="text-muted-foreground" />
        {inProduction ? (
          <span className="text-lg font-semibold">In production</span>
        ) : (
          <span>
            <span className="text-lg font-semibold tabular-nums" data-testid="countdown-days">
              {plural(countdown.daysUntil, "day")}
            </span>
            <span className="ml-1 text-muted-foreground">until production</span>
          </span>
        )}
      </div>
      <div className="flex flex-col gap-1">
        <div className="flex justify-between">
          <span className="font-medium">Overall Readiness</span>
          <span className="tabular-nums">{`${overall}%`}</span>
        </div>
        <ProgressBar percent={overall} height={8} label="Overall readiness" />
      </div>
      {signals.length ? (
        <ul className="flex flex-col gap-2">
          {signals.map((signal) => (
            <li key={signal.label} className="flex flex-col gap-1">
              <div className="flex justify-between">
                <span>{signal.label}</span>
                <span className="tabular-nums text-muted-foreground">{`${signal.completed}/${signal.total} (${signal.value}%)`}</span>
              </div>
              <ProgressBar percent={signal.value} colour={SIGNAL_COLOUR[signalTone(signal.value)]} label={signal.label} />
            </li>
          ))}
        </ul>
      ) : (
        <p className="text-muted-foreground">Add shots, crew, or gear to track readiness</p>
      )}
    </div>
  );
}

export function ProductionCountdownWidget({ projectId }: { projectId: string }) {
  const query = useProductionCountdown(projectId);
  return (
    <WidgetShell widgetType="production-countdown">
      <WidgetQueryBody query={query} emptyText="Set a production start date or add shoot days" isEmpty={(data) => data.daysUntil === null}>
        {(countdown) => <CountdownBody countdown={countdown as ProductionCountdown & { daysUntil: number }} />}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
