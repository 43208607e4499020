// One account's behaviour: engagement, lifecycle milestones and activity over time.
import { useUserLifecycle } from "../data/useUserLifecycle";
import { predatesCutover } from "../model/behaviour";
import { ActivityOverTimeCard } from "./ActivityOverTimeCard";
import { EngagementCard } from "./EngagementCard";
import { LifecycleCard } from "./LifecycleCard";

export function UserBehaviour({ userId, createdAt, days }: { userId: string; createdAt: string | null | undefined; days: number }) {
  const { milestones, engagement, activity } = useUserLifecycle(userId, days);
  const cutoverAt = milestones.data?.cutover?.at ?? engagement.data?.cutover?.at ?? activity.data?.cutover?.at;
  const older = predatesCutover(createdAt, cutoverAt);
  return (
    <div className="flex flex-col gap-4">
      <div className="grid grid-cols-1 gap-4 xl:grid-cols-3">
        <EngagementCard
          answer={engagement.data?.data}
          loading={engagement.isPending && !engagement.isError}
          failed={engagement.isError}
          predatesCutover={older}
          cutoverAt={cutoverAt}
        />
        <LifecycleCard query={milestones} predatesCutover={older} />
      </div>
      <ActivityOverTimeCard query={activity} days={days} predatesCutover={older} cutoverAt={cutoverAt} />
    </div>
  );
}
