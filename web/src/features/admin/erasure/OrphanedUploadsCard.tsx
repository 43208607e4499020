// Uploads whose owner no longer exists: a read-only scan, then a two-click sweep of those nothing uses.
import { useState } from "react";

import { Chip } from "@/components/primitives/Chip/Chip";
import { AdminCard } from "../components/AdminCard";
import { useOrphanedUploads } from "./data/useOrphanedUploads";
import { counted, keptFileText, scanSummary, sweepLines } from "./model/erasure";

const MUTED = { color: "var(--text-sec)" };
const DANGER = { color: "var(--text-destructive)" };

export function OrphanedUploadsCard() {
  const { scan, sweep } = useOrphanedUploads();
  const [armed, setArmed] = useState(false);
  const busy = scan.isPending || sweep.isPending;
  const toRemove = scan.data?.planned?.to_remove ?? 0;

  const startScan = () => {
    setArmed(false);
    sweep.reset();
    scan.mutate();
  };
  const pressRemove = () => {
    if (!armed) setArmed(true);
    else sweep.mutate();
  };

  return (
    <AdminCard className="flex flex-col gap-3 text-sm">
      <h2 className="text-base font-semibold">Orphaned uploads</h2>
      <p style={MUTED}>
        Files whose owner no longer exists. storage.objects has no foreign key onto auth.users, so uploads outlive the account. Listing is
        read only.
      </p>
      <div className="flex flex-wrap gap-2">
        <Chip onClick={startScan} disabled={busy}>
          {scan.isPending ? "Scanning…" : "Scan for orphans"}
        </Chip>
        {scan.data && toRemove > 0 && !sweep.data ? (
          <Chip tone={armed ? "danger" : undefined} onClick={pressRemove} disabled={busy}>
            {sweep.isPending ? "Removing…" : armed ? `Yes, remove ${counted(toRemove, "file", "files")}` : "Remove them"}
          </Chip>
        ) : null}
      </div>
      {scan.data && !sweep.data ? (
        <div className="flex flex-col gap-2">
          <p>{scanSummary(scan.data)}</p>
          {Object.entries(scan.data.remove_by_bucket ?? {}).map(([bucket, names]) => (
            <div key={bucket}>
              <p className="font-semibold">{bucket}</p>
              <ul className="font-mono text-xs">
                {names.map((name) => (
                  <li key={name}>{name}</li>
                ))}
              </ul>
            </div>
          ))}
          {(scan.data.retained ?? []).length > 0 ? (
            <div>
              <p>Kept, still in use</p>
              <ul className="font-mono text-xs">
                {(scan.data.retained ?? []).map((file) => (
                  <li key={`${file.bucket_id}/${file.object_name}`}>{keptFileText(file)}</li>
                ))}
              </ul>
            </div>
          ) : null}
        </div>
      ) : null}
      {sweep.data
        ? sweepLines(sweep.data).map((line) => (
            <p key={line.text} style={line.danger ? DANGER : undefined}>
              {line.text}
            </p>
          ))
        : null}
      {scan.error ? <p style={DANGER}>{scan.error.message}</p> : null}
      {sweep.error ? <p style={DANGER}>{sweep.error.message}</p> : null}
    </AdminCard>
  );
}
