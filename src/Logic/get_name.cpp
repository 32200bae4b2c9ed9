/*
 * Builds a random full name by drawing a first name and then one or two surnames from fixed word
 * lists chosen by the current language. get_n reads the language code, hands the matching lists to
 * pick one after another, and joins the words into one string. The blank between words is stored
 * in the list entries, so the code that joins them adds no separator. The lists are constant once
 * built, which leaves the random source behind rnd as the one thing a call changes. The position
 * of a word in its list is what a draw selects, so the order and length of the lists matter to
 * anything that relies on a seed.
 */
#include "Logic/get_name.h"

#include <cstdint>

#include "Logic/Random.h"
#include "main_param.h"

namespace {

// Returns a reference into the list, not a copy, so the list must outlive the result. The
// function-local static vectors below satisfy this; a temporary vector passed here would leave the
// reference dangling.
const std::string& pick(const std::vector<std::string>& list) {
  // The bounds passed are 0 and size - 1: for the 60 Russian first names that is 0 and 59. The
  // size is made signed before the subtraction, so an empty list would ask for the range 0 to -1
  // and no valid index exists. Every list must therefore keep at least one entry.
  return list[static_cast<std::size_t>(rnd::uniform_int(0, static_cast<int32_t>(list.size()) - 1))];
}

}  // namespace

// Makes two draws for Russian and English and three for Spanish, so the language also decides how
// far a call advances the random source. With one seed, a run of Spanish names goes out of step
// with a run of English ones after the first name.
std::string get_name::get_n() {
  // One statement per draw: the draws must come in this order for a seeded
  // source to give the same names.
  const std::string& lang = main_param::this_lang;
  // Starts empty and is filled by exactly one of the three branches. The first pick is copied in
  // and the later ones are appended, so the lists themselves are never altered.
  std::string n;
  // The code is read again on each call, so a change of language affects the names made afterwards
  // and leaves strings already returned as they were. Main::no_change_init sets it from the device
  // language, when there is one, before the model's init calls. Main::init picks the texts
  // separately and tests for "ru" alone, so "es" goes with the to_us texts but still gets Spanish
  // names here.
  if (lang == "ru") {
    n = pick(rus_name());
    // Indexes 0 and 0 give "Александр " + "Иванов ", that is "Александр Иванов " with the closing
    // blank kept.
    n += pick(rus_fam());
  } else if (lang == "es") {
    n = pick(es_name());
    // First of the two surnames. Indexes 0, 0 and 49 over the three draws give "Alejandro Garcia
    // Garcia ", because Garcia stands at both ends of the surname list.
    n += pick(es_fam());
    n += pick(es_fam());  // drawn on its own: both surnames may be the same
  } else {
    // Also the fallback: an empty code or a language without lists of its own ends here, so a name
    // is produced for every value of the code.
    n = pick(eng_name());
    // The two lists share words such as Thomas and Daniel, and nothing compares the draws, so
    // "Thomas Thomas " is a possible result.
    n += pick(eng_fam());
  }
  // The text still ends in the blank of its last word. Code that compares the name, measures it or
  // adds punctuation after it has to allow for that.
  return n;
}

// Function-local statics: the lists exist before the first draw whatever the
// order of static initialisation.
const std::vector<std::string>& get_name::rus_name() {
  // Built on the first call and reused by all later ones; the language guarantees that this
  // happens once even if two threads arrive together. These are masculine first names, matching
  // the masculine surnames in rus_fam.
  static const std::vector<std::string> v{
      "Александр ", "Алексей ", "Анатолий ", "Андрей ", "Антон ", "Аркадий ", "Арсений ",
      "Артём ", "Борис ", "Вадим ", "Валентин ", "Валерий ", "Василий ", "Виктор ", "Виталий ",
      "Владимир ", "Владислав ", "Всеволод ", "Вячеслав ", "Геннадий ", "Георгий ", "Глеб ",
      "Григорий ", "Давид ", "Даниил ", "Денис ", "Дмитрий ", "Евгений ", "Егор ", "Иван ",
      "Игорь ", "Илья ", "Кирилл ", "Константин ", "Лев ", "Леонид ", "Максим ", "Матвей ",
      "Михаил ", "Никита ", "Николай ", "Олег ", "Павел ", "Пётр ", "Роман ", "Ростислав ",
      "Руслан ", "Семён ", "Сергей ", "Станислав ", "Степан ", "Тимофей ", "Тимур ", "Фёдор ",
      "Филипп ", "Юрий ", "Ярослав ", "Эдуард ", "Яков ", "Захар ",
  };
  // The vector has static storage, so the reference stays valid after the return and pick can pass
  // on a reference to one of its entries.
  return v;
}

// Surnames in the masculine form (-ов, -ев, -ин). Any first name may be paired with any surname,
// so a feminine form added to either list would produce names that disagree in gender.
const std::vector<std::string>& get_name::rus_fam() {
  // Entries spelled with ё, such as Королёв, are different strings from the same name written with
  // е, which matters when searching or comparing.
  static const std::vector<std::string> v{
      "Иванов ", "Смирнов ", "Кузнецов ", "Попов ", "Васильев ", "Петров ", "Соколов ",
      "Михайлов ", "Новиков ", "Морозов ", "Волков ", "Алексеев ", "Лебедев ", "Козлов ",
      "Егоров ", "Павлов ", "Степанов ", "Николаев ", "Орлов ", "Андреев ", "Макаров ",
      "Никитин ", "Захаров ", "Зайцев ", "Борисов ", "Яковлев ", "Григорьев ", "Романов ",
      "Воробьёв ", "Сергеев ", "Кузьмин ", "Фролов ", "Александров ", "Дмитриев ", "Королёв ",
      "Гусев ", "Ильин ", "Максимов ", "Поляков ", "Сорокин ", "Виноградов ", "Ковалёв ",
      "Белов ", "Медведев ", "Антонов ", "Тарасов ", "Жуков ", "Баранов ", "Филиппов ",
      "Комаров ", "Давыдов ", "Беляев ", "Герасимов ", "Богданов ", "Осипов ", "Сидоров ",
      "Матвеев ", "Титов ", "Марков ", "Миронов ", "Крылов ", "Куликов ", "Карпов ", "Власов ",
      "Мельников ", "Денисов ", "Гаврилов ", "Тихонов ", "Казаков ", "Афанасьев ", "Данилов ",
      "Савельев ", "Тимофеев ", "Фомин ", "Чернов ", "Абрамов ", "Мартынов ", "Ефимов ",
      "Федотов ", "Щербаков ", "Назаров ", "Калинин ", "Исаев ", "Быков ", "Маслов ", "Родионов ",
      "Коновалов ", "Лазарев ", "Воронин ", "Климов ", "Филатов ", "Голубев ", "Кудрявцев ",
      "Прохоров ", "Наумов ", "Потапов ", "Журавлёв ", "Овчинников ", "Трофимов ", "Леонов ",
      "Соболев ", "Ермаков ", "Колесников ", "Гончаров ", "Емельянов ", "Никифоров ", "Котов ",
      "Гришин ", "Ефремов ", "Архипов ", "Громов ", "Кириллов ", "Малышев ", "Панов ", "Моисеев ",
      "Румянцев ", "Акимов ", "Кондратьев ", "Бирюков ", "Горбунов ", "Анисимов ", "Тихомиров ",
      "Галкин ", "Лукьянов ", "Михеев ", "Скворцов ", "Юдин ", "Белоусов ", "Нестеров ",
      "Симонов ", "Прокофьев ", "Харитонов ", "Князев ", "Цветков ", "Левин ", "Митрофанов ",
      "Воронов ", "Мальцев ", "Логинов ", "Горшков ", "Савин ", "Краснов ", "Майоров ",
      "Демидов ", "Елисеев ", "Рыбаков ", "Сафонов ", "Плотников ", "Лихачёв ", "Соловьёв ",
      "Муравьёв ", "Хохлов ",
  };
  return v;
}

// First names for English and for every language code other than "ru" and "es".
const std::vector<std::string>& get_name::eng_name() {
  // Inserting, removing or reordering entries changes which name a given index yields. Even
  // appending one widens the range passed to the random source, so seeded results may change too.
  static const std::vector<std::string> v{
      "Aaron ", "Abel ", "Abraham ", "Adam ", "Adrian ", "Aiden ", "Alan ", "Albert ", "Alex ",
      "Alexander ", "Alfred ", "Allen ", "Alvin ", "Andrew ", "Andy ", "Angus ", "Anthony ",
      "Archie ", "Arnold ", "Arthur ", "Ashley ", "Austin ", "Barry ", "Basil ", "Ben ",
      "Benjamin ", "Bernard ", "Bill ", "Billy ", "Blake ", "Bob ", "Bobby ", "Brad ", "Bradley ",
      "Brandon ", "Brendan ", "Brent ", "Brett ", "Brian ", "Bruce ", "Bryan ", "Byron ",
      "Calvin ", "Cameron ", "Carl ", "Carter ", "Casey ", "Cecil ", "Chad ", "Charles ",
      "Charlie ", "Chester ", "Chris ", "Christian ", "Christopher ", "Clarence ", "Clark ",
      "Claude ", "Clayton ", "Clifford ", "Clint ", "Clyde ", "Cody ", "Colin ", "Connor ",
      "Conrad ", "Craig ", "Curtis ", "Cyril ", "Dale ", "Dallas ", "Dan ", "Daniel ", "Danny ",
      "Darren ", "David ", "Dean ", "Dennis ", "Derek ", "Desmond ", "Dexter ", "Dominic ",
      "Don ", "Donald ", "Douglas ", "Duncan ", "Dustin ", "Dwight ", "Dylan ", "Earl ", "Eddie ",
      "Edgar ", "Edmund ", "Edward ", "Edwin ", "Elliot ", "Ellis ", "Elmer ", "Emmett ", "Eric ",
      "Ernest ", "Ethan ", "Eugene ", "Evan ", "Felix ", "Floyd ", "Francis ", "Frank ",
      "Franklin ", "Fred ", "Frederick ", "Gabriel ", "Gary ", "Gavin ", "Gene ", "Geoffrey ",
      "George ", "Gerald ", "Gilbert ", "Glen ", "Gordon ", "Graham ", "Grant ", "Greg ",
      "Gregory ", "Guy ", "Harold ", "Harrison ", "Harry ", "Harvey ", "Hector ", "Henry ",
      "Herbert ", "Herman ", "Howard ", "Hugh ", "Hugo ", "Ian ", "Isaac ", "Ivan ", "Jack ",
      "Jacob ", "Jake ", "James ", "Jamie ", "Jared ", "Jason ", "Jay ", "Jeff ", "Jeffrey ",
      "Jeremy ", "Jerome ", "Jerry ", "Jesse ", "Jim ", "Jimmy ", "Joe ", "Joel ", "John ",
      "Johnny ", "Jonathan ", "Jordan ", "Joseph ", "Joshua ", "Julian ", "Justin ", "Keith ",
      "Kelly ", "Ken ", "Kenneth ", "Kevin ", "Kyle ", "Lance ", "Larry ", "Lawrence ", "Lee ",
      "Leo ", "Leon ", "Leonard ", "Leslie ", "Lewis ", "Lincoln ", "Lionel ", "Lloyd ", "Logan ",
      "Louis ", "Lucas ", "Luke ", "Malcolm ", "Marcus ", "Mark ", "Marshall ", "Martin ",
      "Marvin ", "Mason ", "Matthew ", "Maurice ", "Max ", "Melvin ", "Michael ", "Mike ",
      "Miles ", "Milton ", "Mitchell ", "Morgan ", "Morris ", "Nathan ", "Neil ", "Nelson ",
      "Nicholas ", "Nick ", "Noah ", "Noel ", "Norman ", "Oliver ", "Oscar ", "Oswald ", "Owen ",
      "Patrick ", "Paul ", "Percy ", "Perry ", "Peter ", "Philip ", "Quentin ", "Ralph ",
      "Randall ", "Randy ", "Ray ", "Raymond ", "Reginald ", "Rex ", "Richard ", "Rick ",
      "Riley ", "Robert ", "Robin ", "Rodney ", "Roger ", "Roland ", "Ron ", "Ronald ", "Ross ",
      "Roy ", "Russell ", "Ryan ", "Sam ", "Samuel ", "Scott ", "Sean ", "Seth ", "Shane ",
      "Shaun ", "Sidney ", "Simon ", "Spencer ", "Stanley ", "Stephen ", "Steve ", "Steven ",
      "Stuart ", "Ted ", "Terence ", "Terry ", "Theodore ", "Thomas ", "Tim ", "Timothy ",
      "Toby ", "Todd ", "Tom ", "Tommy ", "Tony ", "Travis ", "Trevor ", "Troy ", "Tyler ",
      "Vernon ", "Victor ", "Vincent ", "Wallace ", "Walter ", "Warren ", "Wayne ", "Wesley ",
      "Wilbur ", "William ", "Willis ", "Winston ", "Zachary ", "Avery ", "Bailey ", "Dakota ",
      "Drew ", "Emerson ", "Finley ", "Frankie ", "Harley ", "Hayden ", "Jody ", "Kendall ",
      "Kerry ", "Lane ", "Marion ", "Parker ", "Quinn ", "Reese ", "Rowan ", "Sawyer ",
      "Shannon ", "Sydney ", "Taylor ", "Alistair ", "Ambrose ", "Barney ", "Benedict ",
      "Bertram ", "Carlton ", "Chandler ", "Clement ", "Cornelius ", "Dalton ", "Damian ",
      "Darryl ", "Dorian ", "Elijah ", "Everett ", "Ezra ", "Fletcher ", "Forrest ", "Garrett ",
      "Gideon ", "Grady ", "Griffin ", "Hank ", "Harlan ", "Irving ", "Jasper ", "Kirk ",
      "Lester ", "Luther ", "Marlon ", "Monty ", "Nigel ", "Norris ", "Ollie ", "Orville ",
      "Preston ", "Rupert ", "Sherman ", "Silas ", "Solomon ", "Sterling ", "Stewart ",
      "Sullivan ", "Tobias ", "Wade ", "Wendell ", "Wyatt ", "Xavier ",
  };
  return v;
}

// Each entry must end in its own blank. Without it the returned name would lose its closing blank,
// unlike all the others.
const std::vector<std::string>& get_name::eng_fam() {
  // The last three entries, O’Brien, O’Connor and O’Neill, use the typographic apostrophe rather
  // than the ASCII one. The font that draws names needs that character, and a search typed with
  // the plain apostrophe does not find them.
  static const std::vector<std::string> v{
      "Smith ", "Johnson ", "Williams ", "Brown ", "Jones ", "Miller ", "Davis ", "Wilson ",
      "Anderson ", "Taylor ", "Thomas ", "Moore ", "Martin ", "Jackson ", "Thompson ", "White ",
      "Harris ", "Clark ", "Lewis ", "Robinson ", "Walker ", "Young ", "Allen ", "King ",
      "Wright ", "Scott ", "Hill ", "Green ", "Adams ", "Baker ", "Nelson ", "Carter ",
      "Mitchell ", "Roberts ", "Turner ", "Phillips ", "Campbell ", "Parker ", "Evans ",
      "Edwards ", "Collins ", "Stewart ", "Morris ", "Rogers ", "Reed ", "Cook ", "Morgan ",
      "Bell ", "Murphy ", "Bailey ", "Cooper ", "Richardson ", "Cox ", "Howard ", "Ward ",
      "Peterson ", "Gray ", "Watson ", "Brooks ", "Kelly ", "Sanders ", "Price ", "Bennett ",
      "Wood ", "Barnes ", "Ross ", "Henderson ", "Coleman ", "Jenkins ", "Perry ", "Powell ",
      "Long ", "Patterson ", "Hughes ", "Butler ", "Simmons ", "Foster ", "Bryant ", "Alexander ",
      "Russell ", "Griffin ", "Hayes ", "Myers ", "Ford ", "Hamilton ", "Graham ", "Sullivan ",
      "Wallace ", "West ", "Cole ", "Jordan ", "Owens ", "Reynolds ", "Fisher ", "Ellis ",
      "Harrison ", "Gibson ", "McDonald ", "Marshall ", "Wells ", "Murray ", "Freeman ", "Webb ",
      "Simpson ", "Stevens ", "Tucker ", "Porter ", "Hunter ", "Hicks ", "Crawford ", "Henry ",
      "Boyd ", "Mason ", "Kennedy ", "Warren ", "Dixon ", "Burns ", "Gordon ", "Shaw ", "Holmes ",
      "Rice ", "Robertson ", "Hunt ", "Black ", "Daniels ", "Palmer ", "Mills ", "Nichols ",
      "Grant ", "Knight ", "Ferguson ", "Stone ", "Hawkins ", "Dunn ", "Perkins ", "Hudson ",
      "Spencer ", "Stephens ", "Pierce ", "Hansen ", "Wagner ", "Payne ", "Berry ", "Matthews ",
      "Arnold ", "Willis ", "Ray ", "Watkins ", "Olson ", "Carroll ", "Duncan ", "Snyder ",
      "Hart ", "Cunningham ", "Bradley ", "Lane ", "Andrews ", "Harper ", "Fox ", "Riley ",
      "Armstrong ", "Carpenter ", "Weaver ", "Greene ", "Lawrence ", "Elliott ", "Chapman ",
      "Sims ", "Austin ", "Peters ", "Kelley ", "Franklin ", "Lawson ", "Fields ", "Ryan ",
      "Schmidt ", "Carr ", "Wheeler ", "Oliver ", "Montgomery ", "Richards ", "Williamson ",
      "Johnston ", "Banks ", "Meyer ", "Bishop ", "McCoy ", "Howell ", "Morrison ", "Harvey ",
      "Little ", "Burton ", "Stanley ", "George ", "Jacobs ", "Reid ", "Fuller ", "Lynch ",
      "Dean ", "Gilbert ", "Garrett ", "Welch ", "Larson ", "Frazier ", "Burke ", "Hanson ",
      "Day ", "Bowman ", "Fowler ", "Brewer ", "Hoffman ", "Carlson ", "Pearson ", "Holland ",
      "Douglas ", "Fleming ", "Jensen ", "Byrd ", "Davidson ", "Hopkins ", "May ", "Terry ",
      "Wade ", "Walters ", "Curtis ", "Neal ", "Caldwell ", "Lowe ", "Jennings ", "Barnett ",
      "Graves ", "Horton ", "Shelton ", "Barrett ", "Sutton ", "Gregory ", "McKinney ", "Lucas ",
      "Miles ", "Craig ", "Chambers ", "Holt ", "Lambert ", "Fletcher ", "Watts ", "Bates ",
      "Hale ", "Rhodes ", "Beck ", "Newman ", "Haynes ", "McDaniel ", "Bush ", "Vaughn ",
      "Parks ", "Dawson ", "Norris ", "Hardy ", "Love ", "Steele ", "Curry ", "Powers ",
      "Schultz ", "Barker ", "Page ", "Ball ", "Keller ", "Chandler ", "Weber ", "Leonard ",
      "Walsh ", "Lyons ", "Ramsey ", "Wolfe ", "Schneider ", "Mullins ", "Benson ", "Sharp ",
      "Bowen ", "Daniel ", "Barber ", "Cummings ", "Hines ", "Baldwin ", "Griffith ", "Hubbard ",
      "Reeves ", "Warner ", "Stevenson ", "Burgess ", "Tate ", "Cross ", "Garner ", "Mann ",
      "Mack ", "Moss ", "Thornton ", "Dennis ", "McGee ", "Farmer ", "Glover ", "Manning ",
      "Cohen ", "Harmon ", "Rodgers ", "Robbins ", "Newton ", "Todd ", "Blair ", "Higgins ",
      "Ingram ", "Reese ", "Cannon ", "Strickland ", "Townsend ", "Potter ", "Goodwin ",
      "Walton ", "Rowe ", "Hampton ", "Patton ", "Swanson ", "Joseph ", "Francis ", "Goodman ",
      "Yates ", "Becker ", "Erickson ", "Hodges ", "Conner ", "Adkins ", "Webster ", "Norman ",
      "Malone ", "Hammond ", "Flowers ", "Cobb ", "Moody ", "Quinn ", "Blake ", "Maxwell ",
      "Pope ", "Floyd ", "Osborne ", "Paul ", "McCarthy ", "Lindsey ", "Gibbs ", "Tyler ",
      "Gross ", "Fitzgerald ", "Stokes ", "Doyle ", "Sherman ", "Saunders ", "Wise ", "Gill ",
      "Greer ", "Simon ", "Waters ", "Ballard ", "Schwartz ", "McBride ", "Houston ",
      "Christensen ", "Klein ", "Pratt ", "Briggs ", "Parsons ", "McLaughlin ", "Zimmerman ",
      "French ", "Buchanan ", "Moran ", "Copeland ", "Roy ", "Pittman ", "Brady ", "McCormick ",
      "Holloway ", "Brock ", "Poole ", "Frank ", "Logan ", "Owen ", "Bass ", "Marsh ", "Drake ",
      "Jefferson ", "Park ", "Morton ", "Abbott ", "Sparks ", "Patrick ", "Norton ", "Huff ",
      "Clayton ", "Massey ", "O’Brien ", "O’Connor ", "O’Neill ",
  };
  return v;
}

// First names for "es", written without accents (Andres, Jesus, Ramon), so this list needs nothing
// beyond plain ASCII letters.
const std::vector<std::string>& get_name::es_name() {
  // Holds 63 entries, so the draw runs over the indexes 0 to 62, from Alejandro to Victor.
  static const std::vector<std::string> v{
      "Alejandro ", "Alberto ", "Alfonso ", "Alvaro ", "Andres ", "Angel ", "Antonio ",
      "Armando ", "Arturo ", "Carlos ", "Cesar ", "Daniel ", "Diego ", "Eduardo ", "Emilio ",
      "Enrique ", "Ernesto ", "Esteban ", "Felipe ", "Fernando ", "Francisco ", "Gabriel ",
      "Gerardo ", "Gonzalo ", "Guillermo ", "Gustavo ", "Hector ", "Hugo ", "Ignacio ", "Javier ",
      "Jaime ", "Jesus ", "Joaquin ", "Jorge ", "Jose ", "Juan ", "Julio ", "Leonardo ",
      "Lorenzo ", "Luis ", "Manuel ", "Marcos ", "Mario ", "Martin ", "Mateo ", "Miguel ",
      "Nicolas ", "Oscar ", "Pablo ", "Pedro ", "Rafael ", "Ramon ", "Raul ", "Ricardo ",
      "Roberto ", "Rodrigo ", "Ruben ", "Salvador ", "Santiago ", "Sergio ", "Tomas ", "Vicente ",
      "Victor ",
  };
  return v;
}

// Surnames for "es", drawn from twice per name. They are unaccented like the first names, with n
// in place of ñ in Munoz and Nunez.
const std::vector<std::string>& get_name::es_fam() {
  // There are 50 entries but 49 different surnames, as Garcia is both first and last and so has
  // two chances in 50. If all indexes are equally likely, both surnames match in 48 + 4 = 52 of
  // the 2500 index pairs, about 2 percent.
  static const std::vector<std::string> v{
      "Garcia ", "Fernandez ", "Gonzalez ", "Rodriguez ", "Lopez ", "Martinez ", "Sanchez ",
      "Perez ", "Gomez ", "Martin ", "Jimenez ", "Ruiz ", "Hernandez ", "Diaz ", "Moreno ",
      "Alvarez ", "Munoz ", "Romero ", "Alonso ", "Gutierrez ", "Navarro ", "Torres ",
      "Dominguez ", "Vazquez ", "Ramos ", "Gil ", "Ramirez ", "Serrano ", "Blanco ", "Suarez ",
      "Molina ", "Morales ", "Ortega ", "Delgado ", "Castro ", "Ortiz ", "Rubio ", "Marin ",
      "Sanz ", "Iglesias ", "Nunez ", "Medina ", "Garrido ", "Santos ", "Castillo ", "Cortes ",
      "Lozano ", "Guerrero ", "Cano ", "Garcia ",
  };
  return v;
}
