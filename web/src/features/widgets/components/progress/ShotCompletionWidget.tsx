// Shot completion: a ring of the completed share beside (or above) the counts.
import { useWidgetSize } from "../../context/widgetContexts";
import { useShotCompletion } from "../../data/useProgressWidgets";
import { shotCompletionFigures } from "../../model/progress";
import { ProgressBar } from "../ProgressBar";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetShell } from "../WidgetShell";

function Ring({ percent, size }: { percent: number; size: number }) {
  const radius = 42;
  const circumference = 2 * Math.PI * radius;
  return (
    <div className="relative shrink-0" style={{ width: size, height: size }}>
      <svg viewBox="0 0 100 100" width={size} height={size} className="-rotate-90" aria-hidden>
        <circle cx="50" cy="50" r={radius} fill="none" strokeWidth={8} stroke="rgb(255 255 255 / 0.08)" />
        <circle
          cx="50"
          cy="50"
          r={radius}
          fill="none"
          strokeWidth={8}
          strokeLinecap="round"
          stroke="hsl(var(--destructive))"
          strokeDasharray={`${(percent / 100) * circumference} ${circumference}`}
          style={{ transition: "stroke-dasharray 700ms ease" }}
        />
      </svg>
      <span className="absolute inset-0 flex items-center justify-center text-lg font-semibold tabular-nums">{`${percent}%`}</span>
    </div>
  );
}

const Dot = ({ className }: { className: string }) => <span className={`inline-block size-2 rounded-full ${className}`} />;

export function ShotCompletionWidget({ projectId }: { projectId: string }) {
  const query = useShotCompletion(projectId);
  const size = useWidgetSize();
  return (
    <WidgetShell widgetType="shot-completion">
      <WidgetQueryBody
        query={{ ...query, data: query.isSuccess ? shotCompletionFigures(query.data) : undefined }}
        emptyText="Add shots to your project to track completion"
      >
        {({ percent, completed, total, remaining }) =>
          size === "square" ? (
            <div className="flex h-full items-center gap-4">
              <Ring percent={percent} size={100} />
              <div className="flex flex-col gap-1.5 text-xs">
                <span className="flex items-center gap-1.5">
                  <Dot className="bg-destructive" />
                  {`${completed} of ${total} shots`}
                </span>
                <span className="flex items-center gap-1.5 text-muted-foreground">
                  <Dot className="bg-muted-foreground/50" />
                  {`${remaining} remaining`}
                </span>
              </div>
            </div>
          ) : size === "wide" ? (
            <div className="flex h-full items-center gap-4">
              <Ring percent={percent} size={90} />
              <div className="flex flex-1 flex-col gap-1.5 text-xs">
                <span className="text-sm font-medium">{`${completed} of ${total} shots completed`}</span>
                <span className="text-muted-foreground">{`${remaining} remaining`}</span>
                <ProgressBar percent={percent} colour="destructive" height={8} label="Shots completed" />
              </div>
            </div>
          ) : (
            <div className="flex h-full flex-col items-center gap-3">
              <Ring percent={percent} size={100} />
              <dl className="grid w-full grid-cols-[1fr_auto] gap-y-1 text-xs">
                {(
                  [
                    ["Completed", completed],
                    ["Remaining", remaining],
                    ["Total", total],
                  ] as const
                ).map(([label, value]) => (
                  <div key={label} className="contents">
                    <dt className="text-muted-foreground">{label}</dt>
                    <dd className="text-right tabular-nums">{value}</dd>
                  </div>
                ))}
              </dl>
              <ProgressBar percent={percent} colour="destructive" height={8} label="Shots completed" />
            </div>
          )
        }
      </WidgetQueryBody>
    </WidgetShell>
  );
}
