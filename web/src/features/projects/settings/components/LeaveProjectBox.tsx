// For a project shared with the user: ends their access and takes them back to their projects.
import { useState } from "react";
import { useNavigate } from "react-router-dom";

import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { toast } from "@/lib/toast/toastStore";
import { useProjects } from "../../data/ProjectsProvider";

export const LEFT_PROJECT_TEXT = "Left project";

export function LeaveProjectBox({ projectId, onLeft }: { projectId: string; onLeft(): void }) {
  const { leaveProject } = useProjects();
  const navigate = useNavigate();
  const [leaving, setLeaving] = useState(false);

  // A failed leave has already shown its message; the dialog stays open.
  const leave = async () => {
    setLeaving(true);
    const left = await leaveProject(projectId);
    setLeaving(false);
    if (!left) return;
    toast({ title: LEFT_PROJECT_TEXT });
    onLeft();
    navigate("/");
  };

  return (
    <section
      aria-label="Leave this project"
      style={{
        display: "flex",
        alignItems: "center",
        justifyContent: "space-between",
        gap: 12,
        padding: 12,
        borderRadius: 12,
        border: "1px solid var(--border)",
      }}
    >
      <div style={{ display: "flex", flexDirection: "column", gap: 2 }}>
        <span style={{ fontSize: 13, fontWeight: 600, color: "var(--text-pri)" }}>Leave this project</span>
        <span style={{ fontSize: 12, color: "var(--text-sec)" }}>Remove shared access from your dashboard.</span>
      </div>
      <Button
        variant="destructive"
        size="sm"
        loading={leaving}
        leadingIcon={<Icon name="log-out" size="sm" />}
        onClick={() => void leave()}
      >
        Leave project
      </Button>
    </section>
  );
}
