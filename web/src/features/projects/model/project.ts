// Projects and dashboard folders as the page holds them: the rows of `projects` and `folders`.

export interface Project {
  id: string;
  user_id: string;
  workspace_id: string;
  folder_id: string | null;
  title: string;
  type: string | null;
  stage: string | null;
  status: string | null;
  currency: string;
  start_date: string | null;
  end_date: string | null;
  director: string | null;
  dp: string | null;
  aspect_ratio: string | null;
  time_format: string | null;
  cover_image_url: string | null;
  is_archived: boolean;
  archived_at: string | null;
  is_starred: boolean;
  brand_id: string | null;
  shot_numbering_style: string | null;
  /** Set once the owner's default overview layout was applied; never applied again then. */
  owner_default_overview_layout_applied?: boolean;
  created_at: string;
  updated_at: string;
}

export interface ProjectFolder {
  id: string;
  user_id: string;
  workspace_id: string | null;
  name: string;
  color: string | null;
  created_at: string;
}

export const projectsKey = (userId: string | undefined) => ["projects", userId] as const;
export const foldersKey = (userId: string | undefined) => ["folders", userId] as const;
export const shootDaysKey = (projectId: string) => ["shoot-days", projectId] as const;
