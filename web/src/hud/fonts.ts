// The font families a HUD can choose, shipped with the pages: the browser fetches a family's
// files only once a panel uses it.
import '@fontsource-variable/inter';
import '@fontsource-variable/jetbrains-mono';
import '@fontsource-variable/roboto-condensed';
import '@fontsource-variable/nunito';
import '@fontsource-variable/science-gothic';
import '@fontsource-variable/exo-2';
