// The records of a project's screenplay as the page reads them.

/** A row of `scripts` as the text editor reads it. */
export interface ProjectScript {
  id: string;
  raw_content: string | null;
  title: string;
  updated_at: string;
  shooting_script_locked: boolean;
}

/** A row of `script_blocks`. */
export interface ScriptBlockRow {
  id: string;
  script_id: string;
  project_id: string | null;
  scene_id: string | null;
  order_index: number;
  type: string;
  content: string;
  character: string | null;
  created_at: string;
}

/** A row of `script_scenes` with its blocks in order. */
export interface ScriptScene {
  id: string;
  script_id: string;
  heading: string;
  scene_number: string | null;
  order_index: number;
  blocks: ScriptBlockRow[];
}

/** The project's script with its server-parsed scenes. */
export interface ParsedProjectScript {
  id: string;
  project_id: string | null;
  user_id: string | null;
  title: string;
  format: string;
  raw_content: string | null;
  shooting_script_locked: boolean;
  created_at: string;
  scenes: ScriptScene[];
}

/** One dock link of a shot into the screenplay, with the shot's number and description. */
export interface ScriptLinkRow {
  id: string;
  shot_id: string;
  start_char: number | null;
  end_char: number | null;
  beat_label: string | null;
  link_type: string;
  created_at: string;
  shot_number: string | null;
  shot_description: string | null;
}

export const PROJECT_SCRIPT_COLUMNS = "id, raw_content, title, updated_at, shooting_script_locked";
