// The global palette's local lists: already loaded records whose text contains the query.
import { contactTypeLabel, type Contact } from "@/features/people/model/contact";
import type { Project } from "@/features/projects/model/project";

export interface GlobalItem {
  id: string;
  title: string;
  context: string;
  route: string;
}

export const RECENT_PROJECTS_LIMIT = 5;

export function projectItem(project: Project): GlobalItem {
  return { id: project.id, title: project.title || "Untitled project", context: "Project", route: `/project/${project.id}` };
}

export function matchingProjects(projects: readonly Project[], query: string): GlobalItem[] {
  const q = query.trim().toLowerCase();
  return projects.filter((project) => !project.is_archived && (project.title ?? "").toLowerCase().includes(q)).map(projectItem);
}

/** Saved contacts whose name, role, e-mail, phone or notes contain the query. */
export function matchingContacts(contacts: readonly Contact[], query: string): GlobalItem[] {
  const q = query.trim().toLowerCase();
  return contacts
    .filter((contact) =>
      [contact.full_name, contact.default_role, contact.email, contact.phone, contact.notes]
        .map((part) => part ?? "")
        .join(" ")
        .toLowerCase()
        .includes(q),
    )
    .map((contact) => ({
      id: contact.id,
      title: contact.full_name || "Contact",
      context: contact.default_role || contactTypeLabel(contact.contact_type) || "Contact",
      route: `/utilities/contacts?focusType=contact&focusId=${encodeURIComponent(contact.id)}`,
    }));
}

/** The first live projects of the list, which is newest created first. */
export function recentProjects(projects: readonly Project[]): GlobalItem[] {
  return projects
    .filter((project) => !project.is_archived)
    .slice(0, RECENT_PROJECTS_LIMIT)
    .map(projectItem);
}

export const GO_TO_ITEMS: readonly GlobalItem[] = [
  { id: "contacts", title: "Contacts", context: "", route: "/utilities/contacts" },
  { id: "equipment", title: "Equipment", context: "", route: "/utilities/gear-packages" },
  { id: "settings", title: "Settings", context: "", route: "/settings" },
];
