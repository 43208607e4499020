// The project's cast and crew on /project/:id/people.
import { useParams } from "react-router-dom";

import { ShotlistToolbarConfigProvider } from "@/components/frame/ShotlistToolbarConfig";
import { ProjectTimeFormatScope } from "@/lib/time/TimeFormatScope";
import { PeopleWorkspace } from "./PeopleWorkspace";
import type { PeopleSlots } from "./peopleSlots";

// Filled in as the contacts book, the contacts sheet and the cast/crew move arrive.
const PEOPLE_SLOTS: PeopleSlots = {};

export default function People() {
  const { id: projectId = "" } = useParams();
  return (
    <ShotlistToolbarConfigProvider projectId={projectId} pageKey="people">
      <ProjectTimeFormatScope projectId={projectId}>
        <div className="h-full overflow-auto" data-testid="people-page">
          <PeopleWorkspace projectId={projectId} slots={PEOPLE_SLOTS} />
        </div>
      </ProjectTimeFormatScope>
    </ShotlistToolbarConfigProvider>
  );
}
