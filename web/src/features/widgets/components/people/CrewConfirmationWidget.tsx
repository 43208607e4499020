// Crew confirmation: how many of each role's crew have confirmed.
import { capitalised } from "@/lib/util/capitalised";
import { useWidgetSize } from "../../context/widgetContexts";
import { useCrewStatus } from "../../data/useCrewWidgets";
import { crewOverallPercent, roleLimit, rolePercent, type CrewStatus } from "../../model/crewGear";
import { ProgressBar } from "../ProgressBar";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetScrollArea } from "../WidgetScrollArea";
import { WidgetShell } from "../WidgetShell";

function RoleLine({ name, percent, figure, complete }: { name: string; percent: number; figure: string; complete: boolean }) {
  return (
    <li className="flex items-center gap-2 text-xs">
      <span className="w-24 shrink-0 truncate" title={name}>
        {capitalised(name)}
      </span>
      <ProgressBar percent={percent} colour={complete ? "success" : "warning"} className="flex-1" label={name} />
      <span className="w-10 shrink-0 text-right tabular-nums text-muted-foreground">{figure}</span>
    </li>
  );
}

function CrewBody({ status }: { status: CrewStatus }) {
  const size = useWidgetSize();
  const roles = status.by_role ?? [];
  if (size === "square") {
    if (!roles.length) {
      return (
        <div className="flex h-full items-center justify-center text-3xl font-semibold tabular-nums">{`${crewOverallPercent(status)}%`}</div>
      );
    }
    return (
      <ul className="flex h-full flex-col justify-center gap-2">
        {roles.slice(0, 4).map((role) => (
          <RoleLine
            key={role.role}
            name={role.role}
            percent={rolePercent(role)}
            figure={`${rolePercent(role)}%`}
            complete={rolePercent(role) === 100}
          />
        ))}
      </ul>
    );
  }
  if (!roles.length) {
    return (
      <ul className="flex h-full flex-col justify-center">
        <RoleLine
          name="Overall"
          percent={crewOverallPercent(status)}
          figure={`${status.confirmed}/${status.total}`}
          complete={status.confirmed === status.total}
        />
      </ul>
    );
  }
  const limit = roleLimit(size);
  return (
    <WidgetScrollArea>
      <ul className="flex flex-col gap-2">
        {roles.slice(0, limit).map((role) => (
          <RoleLine
            key={role.role}
            name={role.role}
            percent={rolePercent(role)}
            figure={`${role.confirmed}/${role.count}`}
            complete={rolePercent(role) === 100}
          />
        ))}
      </ul>
      {roles.length > limit ? <p className="mt-2 text-xs text-muted-foreground">{`+${roles.length - limit} more`}</p> : null}
    </WidgetScrollArea>
  );
}

export function CrewConfirmationWidget({ projectId }: { projectId: string }) {
  const query = useCrewStatus(projectId);
  return (
    <WidgetShell widgetType="crew-confirmation">
      <WidgetQueryBody query={query} emptyText="Add crew members to track confirmations" isEmpty={(status) => !status.total}>
        {(status) => <CrewBody status={status} />}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
