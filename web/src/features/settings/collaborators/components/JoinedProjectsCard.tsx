// The projects other people shared with the user, each of which the user may leave.
import { useNavigate } from "react-router-dom";

import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { SettingsCard } from "@/features/workspaces/components/SettingsCard";
import type { JoinedProject } from "../data/useJoinedProjects";
import { settingsRoleLabel } from "../model/collaboratorLabels";
import { CELL, HEAD_CELL, HOVER_ACTION, NO_CAPTURE, scrollBelow } from "./tableLook";

type Props = { projects: readonly JoinedProject[]; onLeave: (project: JoinedProject) => void };

const LOOK = scrollBelow(520);

export function JoinedProjectsCard({ projects, onLeave }: Props) {
  const navigate = useNavigate();
  return (
    <SettingsCard icon="folder-open" title={`Projects I've joined (${projects.length})`}>
      <div style={LOOK.outer}>
        <table style={LOOK.table}>
          <thead>
            <tr>
              <th style={HEAD_CELL}>Project</th>
              <th style={HEAD_CELL}>Owner</th>
              <th style={HEAD_CELL}>Role</th>
              <th style={HEAD_CELL} aria-label="Actions" />
            </tr>
          </thead>
          <tbody>
            {projects.map((project) => (
              <tr key={project.id} className="group">
                <td style={CELL}>
                  <button
                    type="button"
                    className="hover:underline"
                    style={{ color: "var(--text-pri)" }}
                    onClick={() => navigate(`/project/${project.project_id}`)}
                  >
                    {project.project_title}
                  </button>
                </td>
                <td style={{ ...CELL, color: "var(--text-sec)" }} className={NO_CAPTURE}>
                  {project.owner_name ?? "Unknown"}
                </td>
                <td style={CELL}>
                  <Badge tone="neutral">{settingsRoleLabel(project.role)}</Badge>
                </td>
                <td style={{ ...CELL, textAlign: "right" }}>
                  <Button variant="ghost" size="sm" className={HOVER_ACTION} onClick={() => onLeave(project)}>
                    Leave
                  </Button>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </SettingsCard>
  );
}
