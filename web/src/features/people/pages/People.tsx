// The project's cast and crew on /project/:id/people.
import { useCallback, useMemo } from "react";
import { useParams } from "react-router-dom";

import { ShotlistToolbarConfigProvider } from "@/components/frame/ShotlistToolbarConfig";
import { ProjectTimeFormatScope } from "@/lib/time/TimeFormatScope";
import { MovePersonFlow } from "../components/MovePersonFlow";
import { usePeopleShareSlots } from "../components/usePeopleShareSlots";
import { PeopleWorkspace } from "./PeopleWorkspace";
import { usePeopleContactsSlots } from "./usePeopleContactsSlots";
import type { PeopleSlots } from "./peopleSlots";

export default function People() {
  const { id: projectId = "" } = useParams();
  const shareSlots = usePeopleShareSlots(projectId);
  const contactSlots = usePeopleContactsSlots(projectId);
  const renderMoveDialog = useCallback<NonNullable<PeopleSlots["renderMoveDialog"]>>(
    ({ row, onClose }) => <MovePersonFlow projectId={projectId} kind={row._kind} memberId={row.id} onClose={onClose} />,
    [projectId],
  );
  const slots = useMemo<PeopleSlots>(
    () => ({ ...contactSlots, ...shareSlots, renderMoveDialog }),
    [contactSlots, shareSlots, renderMoveDialog],
  );
  return (
    <ShotlistToolbarConfigProvider projectId={projectId} pageKey="people">
      <ProjectTimeFormatScope projectId={projectId}>
        <div className="h-full overflow-auto" data-testid="people-page">
          <PeopleWorkspace projectId={projectId} slots={slots} />
        </div>
      </ProjectTimeFormatScope>
    </ShotlistToolbarConfigProvider>
  );
}
