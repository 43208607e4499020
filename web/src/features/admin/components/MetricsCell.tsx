// The users list's metrics column: counted or excluded, the test badge, and the switch.
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { isExcluded, metricsButtonLabel, type AdminUser } from "../model/users";

const TEST_BADGE_TOOLTIP =
  "Cost protection is on: AI answers are stubbed, PDFs render in test mode and e-mail is mocked. A test account is left out of the counts too. Change it in the user's detail view.";

/** "Excluded" or (unless left out) "Counted", and "Test" for a test account. */
export function ExclusionBadges({ user, showCounted = true }: { user: AdminUser; showCounted?: boolean }) {
  return (
    <>
      {isExcluded(user) ? <Badge tone="warning">Excluded</Badge> : showCounted && <Badge tone="neutral">Counted</Badge>}
      {user.is_test_account && (
        <LabeledTooltip label={TEST_BADGE_TOOLTIP}>
          <span>
            <Badge tone="danger">Test</Badge>
          </span>
        </LabeledTooltip>
      )}
    </>
  );
}

export function MetricsCell({ user, busy, onToggle }: { user: AdminUser; busy: boolean; onToggle: (user: AdminUser) => void }) {
  return (
    <div className="flex items-center gap-1.5">
      <ExclusionBadges user={user} />
      <LabeledTooltip label="Counting only. Does not affect this user's product.">
        <Button variant="secondary" size="sm" disabled={busy} onClick={() => onToggle(user)}>
          {metricsButtonLabel(user)}
        </Button>
      </LabeledTooltip>
    </div>
  );
}
