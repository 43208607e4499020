// A call sheet's published version as the editor freezes it natively, for tests that publish a
// sheet without going through the editor.

const META = {
  dayNumber: 2,
  totalDays: 5,
  selectedSceneIds: [],
  locations: [],
  schedule: [{ id: 'i1', type: 'scene', sceneId: 's1', label: 'HARBOUR', durationMinutes: 60 }],
  talentCalls: [],
  crewOverrides: [],
  deptNotes: {},
  announcements: '',
  walkieChannels: [],
  scheduleDisplayFields: ['shot_number', 'description'],
  sceneShotOrder: {},
  durationOverrides: {},
  showShotsInSchedule: true,
  scheduleShareAsScenesOnly: false,
  showHeaderMap: true,
  temperatureUnit: 'both',
};

const SCENE = {
  id: 's1',
  name: 'HARBOUR',
  setting: 'EXT',
  time_of_day: 'Night',
  location_name: 'Pier 9',
  address: null,
  page_eighths: 10,
  script_scene_id: null,
};

const BLOCKS = [
  { id: 'h', type: 'header', config: {} },
  { id: 'g', type: 'schedule_grid', config: {} },
];

// A natively published sheet as the editor freezes it: its layout and the whole live data, with
// the given blocks, project crew and planning-record keys.
export function nativeSnapshot(title, { blocks = BLOCKS, crew = [], meta = {} } = {}) {
  const callsheet = {
    id: 'cs',
    title,
    general_call_time: '06:30',
    location_name: 'Pier 9',
    address: null,
    lat: null,
    lon: null,
    date: '2031-03-04',
    day_number: 2,
    total_days: 5,
  };
  return {
    snapshot_format: 'rk-callsheet-v6-native@1',
    title,
    general_call_time: '06:30',
    location_name: 'Pier 9',
    address: null,
    lat: null,
    lon: null,
    shoot_day_date: '2031-03-04',
    meta: { ...META, ...meta },
    weather: null,
    crew: [],
    talent: [],
    shots: [],
    scenes: [SCENE],
    brand: null,
    time_format: '24h',
    layout: {
      version: 1,
      pageSize: 'letter',
      pageOrientation: 'portrait',
      globalConfig: { showWeather: true },
      pages: [
        {
          id: 'p1',
          blocks,
        },
      ],
    },
    liveData: {
      callsheet,
      meta: { ...META, ...meta },
      scenes: [SCENE],
      shots: [],
      crew,
      cast: [],
      weather: null,
      brand: null,
      keyPeopleFallback: null,
      nextShootDay: null,
      nextDayScheduleRows: [],
      currentDayTimeline: null,
      currentDayRoster: null,
      currentDayCastRows: null,
      currentDayCrewRows: null,
      currentDaySceneSplit: null,
      shotCastLinks: [],
    },
  };
}
