// The accounts whose erasure outside services still owe, with a retry per account.
import { Chip } from "@/components/primitives/Chip/Chip";
import { AdminCard } from "../components/AdminCard";
import { useErasureObligations, useRetryErasureObligation } from "./data/useErasureObligations";
import { OUTSIDE_SYSTEMS, STATUS_WORDS, counted, type ErasureObligation } from "./model/erasure";

const MUTED = { color: "var(--text-sec)" };
const DANGER = { color: "var(--text-destructive)" };

function StatusChips({ obligation }: { obligation: ErasureObligation }) {
  return (
    <div className="flex flex-wrap items-center gap-2 text-xs">
      {OUTSIDE_SYSTEMS.map(({ key, name }) => {
        const status = STATUS_WORDS[obligation[`${key}_status`]] ?? STATUS_WORDS.pending;
        return (
          <span key={key} className="rounded-full border px-2 py-0.5" style={status.done ? MUTED : DANGER}>
            {name}: {status.words}
          </span>
        );
      })}
      {obligation.attempts > 0 ? <span style={MUTED}>{counted(obligation.attempts, "attempt", "attempts")}</span> : null}
    </div>
  );
}

export function ErasureObligationsCard() {
  const obligations = useErasureObligations();
  const retry = useRetryErasureObligation();
  const list = obligations.data ?? [];
  return (
    <AdminCard className="flex flex-col gap-3 text-sm">
      <h2 className="text-base font-semibold">Erasure obligations</h2>
      <p style={MUTED}>
        Accounts whose rows and uploads are gone but whose data PostHog or Resend may still hold. A row here means an erasure is NOT
        complete. Retrying is safe to repeat.
      </p>
      {obligations.isLoading ? (
        <p>Checking…</p>
      ) : obligations.error ? (
        <p style={DANGER}>{obligations.error.message || "The outstanding obligations could not be read."}</p>
      ) : list.length === 0 ? (
        <p>
          Nothing outstanding. Every account erased so far was also removed from PostHog and from Resend, confirmed by reading each record
          back.
        </p>
      ) : (
        <ul className="flex flex-col gap-2">
          {list.map((obligation) => {
            const retrying = retry.isPending && retry.variables === obligation.user_id;
            return (
              <li
                key={obligation.user_id}
                className="flex items-start justify-between gap-3 border-t pt-2"
                style={{ borderColor: "var(--border-sub)" }}
              >
                <div className="flex min-w-0 flex-col gap-1">
                  <span>{obligation.email ?? "no email on the account"}</span>
                  <span className="font-mono text-xs" style={MUTED}>
                    {obligation.user_id}
                  </span>
                  <StatusChips obligation={obligation} />
                </div>
                <Chip onClick={() => retry.mutate(obligation.user_id)} disabled={retrying}>
                  {retrying ? "Retrying…" : "Retry"}
                </Chip>
              </li>
            );
          })}
        </ul>
      )}
      {retry.error ? <p style={DANGER}>{retry.error.message || "The retry failed."}</p> : null}
      {retry.data ? (
        <p>{retry.data.settled ? "Settled. Both systems read back clean and the obligation is closed." : retry.data.message}</p>
      ) : null}
    </AdminCard>
  );
}
