// Story-structure templates: ready-made beat lists a board can be started from or extended with.
import { newBeatId, type Beat } from "./beatBoardContent";

export type TemplateColorName = "slate" | "teal" | "rose" | "amber" | "sage" | "lav";

const TEMPLATE_COLOR_TOKENS: Record<TemplateColorName, string> = {
  slate: "preset:sky",
  teal: "preset:emerald",
  rose: "preset:rose",
  amber: "preset:amber",
  sage: "preset:amber",
  lav: "preset:violet",
};

export interface TemplateBeat {
  title: string;
  description: string;
  color: TemplateColorName;
}

export interface BeatTemplate {
  id: string;
  name: string;
  source: string;
  category: string;
  tagline: string;
  keywords: string[];
  beats: TemplateBeat[];
}

/** Beats written as [title, description] pairs, all in one template colour. */
function run(color: TemplateColorName, beats: [string, string][]): TemplateBeat[] {
  return beats.map(([title, description]) => ({ title, description, color }));
}

export const BEAT_TEMPLATES: readonly BeatTemplate[] = [
  {
    id: "three-act",
    name: "Three-Act Structure",
    source: "Classical dramaturgy",
    category: "Film & stage",
    tagline: "The bedrock: setup, confrontation, resolution. Most other models are variations on this spine.",
    keywords: ["setup", "confrontation", "resolution", "plot point", "act"],
    beats: [
      ...run("slate", [
        ["Setup", "Establish the protagonist, their world, and the status quo before anything changes."],
        ["Inciting Incident", "The event that disrupts the ordinary world and starts the story."],
        ["Plot Point One", "The hero commits; the door back to normal life closes. Ends Act I."],
      ]),
      ...run("teal", [
        ["Rising Action", "Escalating obstacles, new allies and enemies, deepening stakes."],
        ["Midpoint", "A major turn that raises stakes and shifts the hero from reacting to acting."],
        ["Plot Point Two", "The crisis or low point that forces the hero toward the climax. Ends Act II."],
      ]),
      ...run("amber", [
        ["Climax", "The hero confronts the central conflict head-on: the story's peak."],
        ["Resolution", "The aftermath; loose ends tie off and a new normal settles."],
      ]),
    ],
  },
  {
    id: "heros-journey",
    name: "The Hero's Journey",
    source: "Comparative mythology",
    category: "Film",
    tagline: "The twelve-stage monomyth. Leave the ordinary world, survive the ordeal, return transformed.",
    keywords: ["monomyth", "writers journey", "ordeal", "elixir", "mentor", "threshold", "mythic"],
    beats: [
      ...run("slate", [
        ["Ordinary World", "Show the hero's everyday life and what is missing from it."],
        ["Call to Adventure", "A challenge or message invites the hero out of the familiar."],
        ["Refusal of the Call", "Fear or duty makes the hero hesitate and turn the call down."],
        ["Meeting the Mentor", "A guide offers advice, training or a gift that makes the journey possible."],
        ["Crossing the Threshold", "The hero leaves the known world and commits to the adventure."],
      ]),
      ...run("rose", [
        ["Tests, Allies, Enemies", "The hero learns the new world's rules and finds out who to trust."],
        ["Approach to the Inmost Cave", "The hero prepares for the greatest danger and closes in on it."],
        ["The Ordeal", "A life-or-death crisis in which the hero faces their deepest fear."],
        ["The Reward", "Having survived, the hero seizes the prize they came for."],
      ]),
      ...run("amber", [
        ["The Road Back", "The hero turns for home while the consequences of the ordeal give chase."],
        ["Resurrection", "A final test purifies the hero, who emerges changed."],
        ["Return with the Elixir", "The hero comes home carrying something that heals their world."],
      ]),
    ],
  },
  {
    id: "fifteen-beat-sheet",
    name: "Fifteen-Beat Sheet",
    source: "Commercial screenwriting practice",
    category: "Film",
    tagline: "Fifteen precisely-paced beats with page targets for a 110-page script. The modern commercial standard.",
    keywords: ["beat sheet", "catalyst", "midpoint", "all is lost", "fun and games", "b story", "screenwriting"],
    beats: [
      ...run("slate", [
        ["Opening Image (p.1)", "A snapshot of the hero's world and problem before the story begins."],
        ["Theme Stated (p.5)", "Someone voices the lesson the hero will have to learn."],
        ["Set-Up (p.1-10)", "Introduce the hero, the stakes and everything that needs fixing."],
        ["Catalyst (p.12)", "The life-changing event that knocks the hero out of the status quo."],
        ["Debate (p.12-25)", "The hero doubts, weighs the risk and resists the change."],
        ["Break into Two (p.25)", "The hero chooses to act and steps into the upside-down world."],
      ]),
      ...run("teal", [
        ["B Story (p.30)", "A new relationship arrives that will carry the theme."],
        ["Fun and Games (p.30-55)", "The promise of the premise: the set pieces the audience came for."],
        ["Midpoint (p.55)", "A false victory or false defeat raises the stakes."],
        ["Bad Guys Close In (p.55-75)", "Outside pressure and inner doubt tighten around the hero."],
        ["All Is Lost (p.75)", "The lowest point, often with a whiff of death."],
        ["Dark Night of the Soul (p.75-85)", "The hero wallows, then finds the insight that will save them."],
      ]),
      ...run("amber", [
        ["Break into Three (p.85)", "A and B stories meet and the hero sees the way forward."],
        ["Finale (p.85-110)", "The hero applies the lesson and wins the final battle."],
        ["Final Image (p.110)", "The mirror of the opening image, showing how much has changed."],
      ]),
    ],
  },
  {
    id: "story-circle",
    name: "Eight-Step Story Circle",
    source: "Television writers' rooms",
    category: "Film & TV",
    tagline: "Eight steps around a circle. Top half is comfort and order; bottom half is the chaotic unknown.",
    keywords: ["embryo", "you need go search find take return change", "circle"],
    beats: [
      ...run("slate", [
        ["You", "A character is in a zone of comfort."],
        ["Need", "But they want something they do not have."],
      ]),
      ...run("rose", [
        ["Go", "They enter an unfamiliar situation."],
        ["Search", "They adapt to it and hunt for what they want."],
        ["Find", "They get what they wanted."],
        ["Take", "They pay a heavy price for it."],
      ]),
      ...run("slate", [
        ["Return", "They go back to their familiar situation."],
        ["Change", "Having changed, for better or worse."],
      ]),
    ],
  },
  {
    id: "seven-point",
    name: "Seven-Point Story Structure",
    source: "Genre fiction workshops",
    category: "Film & prose",
    tagline: "A symmetric spine you build backwards from the resolution. Hook and resolution mirror each other.",
    keywords: ["hook", "pinch", "plot turn", "midpoint", "resolution"],
    beats: [
      { title: "Hook", description: "Show the hero in the state opposite to where the story will leave them.", color: "slate" },
      { title: "Plot Turn 1", description: "New information or an event sets the hero on the path of the story.", color: "amber" },
      { title: "Pinch 1", description: "The antagonist applies pressure and forces the hero to act.", color: "rose" },
      { title: "Midpoint", description: "The hero stops reacting and starts driving the story.", color: "teal" },
      { title: "Pinch 2", description: "Everything goes wrong; the hero loses their support and seems beaten.", color: "rose" },
      { title: "Plot Turn 2", description: "The hero finds the last piece they need to win.", color: "amber" },
      { title: "Resolution", description: "The climax pays off every thread and mirrors the hook.", color: "slate" },
    ],
  },
  {
    id: "five-part-pyramid",
    name: "Five-Part Dramatic Pyramid",
    source: "Nineteenth-century dramatic theory",
    category: "Stage · tragedy",
    tagline: "The classical five-part dramatic arc built for the five-act play. The climax sits dead centre.",
    keywords: ["five act", "tragedy", "exposition", "denouement", "catastrophe", "play", "drama", "pyramid"],
    beats: [
      ...run("slate", [
        ["Exposition", "Introduce the characters, the setting and the conflict to come."],
        ["Rising Action", "Complications build the tension towards the turning point."],
      ]),
      ...run("rose", [["Climax", "The turning point at which the hero's fortune reverses."]]),
      ...run("teal", [
        ["Falling Action", "The consequences of the reversal unfold and the end draws near."],
        ["Dénouement", "The conflict is resolved in triumph or catastrophe."],
      ]),
    ],
  },
  {
    id: "kishotenketsu",
    name: "Kishōtenketsu",
    source: "East Asian poetics",
    category: "Film, prose & manga",
    tagline: "A four-act structure that needs no conflict. A twist recontextualises everything before it.",
    keywords: ["four act", "japanese", "chinese", "korean", "twist", "ki sho ten ketsu", "no conflict"],
    beats: [
      { title: "起 Ki: Introduction", description: "Introduce the characters and their world.", color: "slate" },
      { title: "承 Shō: Development", description: "Follow and deepen what was introduced, without a major change.", color: "teal" },
      { title: "転 Ten: Twist", description: "An unexpected turn puts everything in a new light.", color: "rose" },
      { title: "結 Ketsu: Conclusion", description: "Bring the parts together and let the twist settle into meaning.", color: "amber" },
    ],
  },
  {
    id: "story-spine",
    name: "The Story Spine",
    source: "Improvisational theatre",
    category: "Film & prose",
    tagline: "Seven sentence-stems that snap a story into shape. The cause-and-effect 'because of that' is the engine.",
    keywords: ["once upon a time", "because of that", "story spine", "improv"],
    beats: [
      ...run("slate", [
        ["Once upon a time…", "Name the hero and the world they live in."],
        ["And every day…", "Show the routine that is about to be broken."],
      ]),
      ...run("rose", [["Until one day…", "Something happens that breaks the routine."]]),
      ...run("teal", [
        ["Because of that…", "The first consequence of the break pushes the hero to act."],
        ["Because of that…", "That action has consequences of its own that raise the stakes."],
      ]),
      ...run("amber", [
        ["Until finally…", "The climax that settles the story's question."],
        ["And ever since that day…", "The new routine that shows what has changed."],
      ]),
    ],
  },
  {
    id: "eight-sequence",
    name: "The Eight-Sequence Approach",
    source: "Film school pedagogy",
    category: "Film",
    tagline: "Eight ~12-minute 'mini-movies,' each with its own tension and release. A practical way to break the long Act II.",
    keywords: ["sequence", "mini movie", "reel", "film school", "act two"],
    beats: [
      ...run("slate", [
        ["Seq 1 · Status Quo & Hook", "Meet the hero and their world, and end on the inciting incident."],
        ["Seq 2 · Predicament & Lock-In", "The hero is trapped in the central dilemma with no way back."],
      ]),
      ...run("teal", [
        ["Seq 3 · First Obstacles", "The first attempts to solve the problem meet resistance."],
        ["Seq 4 · First Culmination", "A first big push ends in a midpoint reversal."],
        ["Seq 5 · Subplot & Raising Stakes", "Subplots come forward while the stakes climb."],
        ["Seq 6 · Main Culmination", "The hero's plan collapses in the story's lowest point."],
      ]),
      ...run("amber", [
        ["Seq 7 · Final Push", "A new plan sends the hero into the climactic confrontation."],
        ["Seq 8 · Resolution", "The conflict resolves and the new order is shown."],
      ]),
    ],
  },
  {
    id: "crisis-curve",
    name: "The Crisis Curve",
    source: "Serial fiction craft",
    category: "Film & prose",
    tagline: "Skip the slow open: start in the thick of it and climb through a ladder of escalating crises.",
    keywords: ["crisis", "rising action", "in medias res", "tension", "thriller"],
    beats: [
      ...run("slate", [["Inciting Incident", "Open in the middle of the action with the problem already underway."]]),
      ...run("rose", [
        ["First Crisis", "A first emergency forces the hero into a hard choice."],
        ["Second Crisis", "A bigger crisis builds on the first and narrows the options."],
        ["Third Crisis", "The worst crisis yet pushes the hero to the brink."],
      ]),
      ...run("amber", [["Climax", "The highest point of tension, where the central conflict is decided."]]),
      ...run("teal", [["Falling Action", "A brief release in which the consequences settle."]]),
    ],
  },
  {
    id: "twenty-two-steps",
    name: "Twenty-Two Step Blueprint",
    source: "Advanced story analysis",
    category: "Film · advanced",
    tagline: "A deep, character-and-morality-first blueprint. Less a timeline than a checklist of organic plot elements.",
    keywords: ["ghost", "weakness", "need", "desire", "moral", "self-revelation", "opponent"],
    beats: [
      ...run("slate", [
        ["Self-Revelation, Need & Desire", "Decide first what the hero will learn, lack and want."],
        ["Ghost & Story World", "The past wound that haunts the hero, and the world that reflects it."],
        ["Weakness & Need", "The flaw holding the hero back and what they must gain to overcome it."],
        ["Inciting Event", "An event that gets the hero moving towards a goal."],
        ["Desire", "The specific goal the hero now pursues."],
      ]),
      ...run("teal", [
        ["Ally or Allies", "The companions who help the hero and test their values."],
        ["Opponent / Mystery", "The one who wants the same thing and stands in the way."],
        ["Fake-Ally Opponent", "Someone who seems to help but secretly works against the hero."],
        ["First Revelation & Decision", "New information changes the hero's direction and drive."],
        ["Plan", "The strategy the hero sets out to defeat the opponent."],
        ["Opponent's Plan & Counterattack", "The opponent's own strategy strikes back."],
        ["Drive", "A series of actions as the hero pushes harder to win."],
        ["Attack by Ally", "An ally confronts the hero about their questionable methods."],
      ]),
      ...run("rose", [
        ["Apparent Defeat", "The hero seems to have lost everything."],
        ["Second Revelation & Decision", "A discovery gives the hero renewed purpose."],
        ["Audience Revelation", "The audience learns something the hero does not yet know."],
        ["Third Revelation & Decision", "The hero finally sees how to beat the opponent."],
        ["Gate, Gauntlet, Visit to Death", "The space narrows and the hero faces their mortality."],
      ]),
      ...run("amber", [
        ["Battle", "The final conflict decides who gets what they want."],
        ["Self-Revelation", "The hero sees the truth about themselves."],
        ["Moral Decision", "The hero chooses how to act in light of that truth."],
        ["New Equilibrium", "Desire and need are resolved and the world returns to balance."],
      ]),
    ],
  },
];

export function templateColorToken(name: TemplateColorName): string {
  return TEMPLATE_COLOR_TOKENS[name];
}

/** The template's beats as new beats of a board, each with a fresh id. */
export function beatsFromTemplate(template: BeatTemplate, makeId: () => string = newBeatId): Beat[] {
  return template.beats.map((beat) => ({
    id: makeId(),
    title: beat.title,
    description: beat.description,
    color: TEMPLATE_COLOR_TOKENS[beat.color],
  }));
}

export function searchBeatTemplates(query: string, templates: readonly BeatTemplate[] = BEAT_TEMPLATES): BeatTemplate[] {
  const needle = query.trim().toLowerCase();
  if (needle === "") return [...templates];
  return templates.filter((template) =>
    [template.name, template.source, template.category, ...template.keywords, ...template.beats.map((beat) => beat.title)]
      .join(" ")
      .toLowerCase()
      .includes(needle),
  );
}
