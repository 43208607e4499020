// The questions the assistant suggests for the page the user is on, kept as a small document:
// "## <id>" opens a section, "routes:" lists its route patterns (none: every route), "- " lines
// are its questions.
export interface StarterSection {
  id: string;
  routes: string[];
  questions: string[];
}

export const STARTER_QUESTIONS_DOCUMENT = `
## default
routes: *
- How do I invite a collaborator to a project?
- How do I create a project from an uploaded brief?

## dashboard
routes: /
- How do I create my first project?
- What is the difference between the documents zone and the projects zone?
- How do I turn a document into a project?

## project-overview
routes: /project/:id
- What do the Project Overview widgets show?
- How do I invite collaborators?
- Where do I find Project Settings?

## script
routes: /script
- How do I import an existing script?
- How do I create shots from the script?
- What does locking the script for shooting do?

## shotlist
routes: /shotlist
- How do I build a shot list from my script?
- How do storyboard images work?
- How do I export a shot list PDF?

## people
routes: /people
- How do I add cast and crew?
- How do availability and statuses work?
- How do cast and crew connect to callsheets?

## gear
routes: /gear
- How does gear catalog matching work?
- How do equipment packages work?
- How do I import or export my gear list?

## schedule
routes: /schedule
- How do I schedule scenes into shoot days?
- How does the day roster work?
- How do locations and weather show on the schedule?

## callsheets
routes: /callsheet, /callsheets
- How do I create and send a callsheet?
- How does Sent, Opened, and Confirmed tracking work?
- How do callsheet share links work?

## documents
routes: /diagrams, /camera-reports
- How do whiteboards and diagrams work?
- How do I share a document with a guest link?
- Can I import Office files into documents?

## settings
routes: /settings
- How do I update notification preferences?
- How do I change the time format?
- How do I manage my profile and account?
`;

export function parseStarterQuestions(document: string): StarterSection[] {
  const sections: StarterSection[] = [];
  let current: StarterSection | null = null;
  for (const raw of document.split(/\r?\n/)) {
    const line = raw.trim();
    if (line.startsWith("## ")) {
      current = { id: line.slice(3).trim(), routes: ["*"], questions: [] };
      sections.push(current);
    } else if (current && line.startsWith("routes:")) {
      current.routes = line
        .slice("routes:".length)
        .split(",")
        .map((route) => route.trim())
        .filter(Boolean);
    } else if (current && line.startsWith("- ")) {
      current.questions.push(line.slice(2).trim());
    }
  }
  return sections.filter((section) => section.questions.length > 0);
}

const SECTIONS = parseStarterQuestions(STARTER_QUESTIONS_DOCUMENT);

function routeScore(route: string, path: string): number {
  if (route === "*") return 1;
  if (route === "/") return path === "/" ? 100 : 0;
  if (route === "/project/:id") return /^\/project\/[^/]+\/?$/.test(path) ? 90 : 0;
  return path.includes(route) ? route.length : 0;
}

export function starterQuestionsFor(path: string, sections: readonly StarterSection[] = SECTIONS): { id: string; questions: string[] } {
  let best: StarterSection | null = null;
  let bestScore = 0;
  for (const section of sections) {
    if (section.id === "default") continue;
    const score = Math.max(0, ...section.routes.map((route) => routeScore(route, path)));
    if (score > bestScore) {
      best = section;
      bestScore = score;
    }
  }
  const chosen = best ?? sections.find((section) => section.id === "default");
  return { id: chosen?.id ?? "default", questions: chosen?.questions ?? [] };
}
