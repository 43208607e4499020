// One account in place of the users list: identity, the two switches, activity and actions.
import ArrowLeft from "lucide-react/icons/arrow-left";
import Waves from "lucide-react/icons/waves";
import { useState } from "react";

import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { nameOrFallback } from "@/features/account/identity/model/names";
import { AccountSwitches } from "../components/AccountSwitches";
import { ActivityCard } from "../components/ActivityCard";
import { AdminActionsCard } from "../components/AdminActionsCard";
import { AdminCard } from "../components/AdminCard";
import { AdminPage } from "../components/AdminPage";
import { CardHeading } from "../components/CardHeading";
import { UserBehaviour } from "../components/UserBehaviour";
import { UserEmailsCard } from "../components/UserEmailsCard";
import { useAdminUserDetail } from "../data/useAdminUserDetail";
import { AdminSpinner } from "../components/AdminSpinner";

export interface UserDetailProps {
  userId: string;
  onBack: () => void;
  /** Opens the account's deletion; without it the detail offers no delete. */
  onDelete?: (user: { id: string; email: string | null }) => void;
}

export function UserDetail({ userId, onBack, onDelete }: UserDetailProps) {
  const { detail, setExcluded, setTestAccount, sendPasswordReset } = useAdminUserDetail(userId);
  const [activityDays, setActivityDays] = useState<"30" | "90" | "180">("30");

  if (detail.isPending) {
    return (
      <div className="flex justify-center py-24">
        <AdminSpinner className="h-8 w-8" labelled />
      </div>
    );
  }
  const answer = detail.data;
  if (!answer) return null;

  const { profile } = answer;
  const name = nameOrFallback(profile.display_name, "Unnamed");
  const excluded = profile.excluded_from_metrics || profile.is_test_account;
  return (
    <AdminPage
      title={name}
      description={
        <>
          {answer.email || "No email"}
          {profile.username ? ` · @${profile.username}` : ""}
        </>
      }
      actions={
        <Button variant="ghost" size="chip" leadingIcon={<ArrowLeft size={14} />} onClick={onBack}>
          Back to users
        </Button>
      }
    >
      <AdminCard className="flex flex-wrap items-start justify-between gap-4">
        <div className="flex min-w-0 items-center gap-3">
          <Avatar id={userId} name={name} avatarUrl={profile.avatar_url} size={56} />
          <div className="min-w-0">
            <p className="text-base font-semibold" style={{ color: "var(--text-pri)" }}>
              {name}
            </p>
            <div className="mt-1 flex flex-wrap gap-1">
              {excluded && <Badge tone="warning">Excluded from metrics</Badge>}
              {profile.is_test_account && <Badge tone="danger">Cost protection on</Badge>}
            </div>
            <p id={`admin-detail-email-${userId}`} className="mt-1 truncate text-sm" style={{ color: "var(--text-sec)" }}>
              {answer.email || "No email"}
            </p>
          </div>
        </div>
        <AccountSwitches
          name={name}
          excluded={profile.excluded_from_metrics}
          isTestAccount={profile.is_test_account}
          excludedPending={setExcluded.isPending}
          testPending={setTestAccount.isPending}
          onExcludedChange={(value) => setExcluded.mutate(value)}
          onTestAccountChange={(value) => setTestAccount.mutate(value)}
        />
      </AdminCard>
      <div className="flex flex-wrap items-center justify-between gap-2">
        <CardHeading icon={<Waves size={14} />}>Behaviour</CardHeading>
        <ViewSwitcher
          aria-label="Activity range"
          items={[
            { value: "30", label: "30 days" },
            { value: "90", label: "90 days" },
            { value: "180", label: "180 days" },
          ]}
          value={activityDays}
          onValueChange={setActivityDays}
        />
      </div>
      <UserBehaviour userId={userId} createdAt={answer.created_at} days={Number(activityDays)} />
      <ActivityCard createdAt={answer.created_at} lastSignInAt={answer.last_sign_in_at} lastSeenAt={profile.last_seen_at} />
      <UserEmailsCard userId={userId} />
      <AdminActionsCard
        userId={userId}
        hasEmail={Boolean(answer.email)}
        resetPending={sendPasswordReset.isPending}
        onSendReset={() => sendPasswordReset.mutate()}
        onDelete={onDelete ? () => onDelete({ id: userId, email: answer.email }) : undefined}
      />
    </AdminPage>
  );
}
